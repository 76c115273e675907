// A house's sending and snap routines.
#include "game/town/agents/CityAgentGeneratorComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"

#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/util/Random.h"
#include "game/foundation/util/Utility.h"
#include "game/town/agents/CityAgentsManager.h"
#include "game/town/agents/HumanAIAgent.h"
#include "game/town/agents/TownNavigation.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/model/IPopulationIncreaseData.h"

namespace game {

// Sends the townspeople of a house out on visits and keeps a list of those who are out.
// InitComponent reads the population and starts the routines; these draw a visit, get a
// townsperson through SendOutAgent and start it with a callback that takes it off the list. The
// sending loop compares the length of that list with the population, so a full house sends no one
// until somebody is reported back.
void CityAgentGeneratorComponent::InitComponent(BaseCityBuilding& building) {
  BaseCityBuildingComponent::InitComponent(building);
  // Building data without a population leaves the count as it was, 0 at first; the sending loop
  // then sees a full house and sends no one.
  if (const auto* population = dynamic_cast<const IPopulationIncreaseData*>(building.GetBaseCityBuildingDataSO().get()))
    currentHousePopulation = population->GetPopulationIncreaseAmount();
  if (CanInitComponent()) {
    SnapAgents();
    StartAgentGenerationCoroutine();
  }
}

void CityAgentGeneratorComponent::SnapAgents() {
  MainSceneLoader* loader = MainSceneLoader::Instance();
  // Without a scene loader, or once it reports loaded, nobody is snapped into place and the house
  // fills only through the sending routine.
  if (loader && !loader->IsLoaded() && gameObject().activeInHierarchy()) StartRoutine(AgentSnapGenerationCoroutine());
}

void CityAgentGeneratorComponent::StartAgentGenerationCoroutine() {
  if (!gameObject().activeInHierarchy()) return;
  agentGenerationCo = StartRoutine(AgentGenerationCoroutine());
}

void CityAgentGeneratorComponent::StopAgentGenerationCoroutine() {
  if (agentGenerationCo) StopRoutine(agentGenerationCo);
  agentGenerationCo = {};
}

void CityAgentGeneratorComponent::OnCityAgentBehaviourStopped(HumanAIAgent& humanAIAgent) {
  const engine::Handle<HumanAIAgent> gone(&humanAIAgent);
  const auto it = std::find(activeHumanAgents.begin(), activeHumanAgents.end(), gone);
  // A townsperson who is not on the list is ignored.
  if (it != activeHumanAgents.end()) activeHumanAgents.erase(it);
}

HumanAIAgent* CityAgentGeneratorComponent::SendOutAgent(const std::shared_ptr<BaseCityAgentBehaviour>& behaviour) {
  CityAgentsManager* manager = CityAgentsManager::Instance();
  BaseCityBuilding* house = _myCityMapBuilding.Get();
  HumanAIAgent* agent = manager ? manager->GetCityAgentInstance<HumanAIAgent>() : nullptr;
  // Checked before the list grows: an entry without a started visit would never be called back and
  // would take up a place in the population.
  if (!agent || !house) return nullptr;
  TownNavigation::EnsureBuilt();
  // Listed before the caller starts the visit, so the callback finds the entry even if the visit
  // ends at once.
  activeHumanAgents.emplace_back(agent);
  agent->gameObject().SetActive(true);
  agent->InitializeHumanAIAgent(*house);
  agent->AddAgentBehaviour(behaviour);
  return agent;
}

engine::Routine CityAgentGeneratorComponent::AgentGenerationCoroutine() {
  while (!CityAgentsManager::Instance()) co_await engine::NextFrame{};
  // A townsperson can come back after this house is gone; the handle then resolves to null and the
  // callback does nothing.
  engine::Handle<CityAgentGeneratorComponent> self(this);
  for (;;) {
    // With a population of 3, three out means waiting and looking again, while two out goes on to
    // a try.
    if (static_cast<int>(activeHumanAgents.size()) >= currentHousePopulation) {
      co_await engine::Seconds{kFullHouseCheckSeconds};
      continue;
    }
    const CityAgentGenerationData* data = agentGenerationData.get();
    const glm::vec2 range = data ? data->agentGenerationTimeRange : glm::vec2(0.0f);
    co_await engine::Seconds{Utility::GetRandomValueFromRange(range)};
    const float chance = data ? data->agentGenerationProbability : 0.0f;
    // A failed draw goes back to the top, so the next try has a newly drawn wait before it.
    if (Random::Value() > chance) continue;
    CityAgentsManager* manager = CityAgentsManager::Instance();
    std::shared_ptr<BaseCityAgentBehaviour> behaviour = manager ? manager->GetRandomCityAgentBehaviour() : nullptr;
    if (!behaviour) continue;
    if (HumanAIAgent* agent = SendOutAgent(behaviour))
      agent->StartHumanAIAgentBehaviour([self](HumanAIAgent& back) {
        if (CityAgentGeneratorComponent* house = self.Get()) house->OnCityAgentBehaviourStopped(back);
      });
  }
}

engine::Routine CityAgentGeneratorComponent::AgentSnapGenerationCoroutine() {
  while (!CityAgentsManager::Instance()) co_await engine::NextFrame{};
  co_await engine::Seconds{kSnapDelaySeconds};
  engine::Handle<CityAgentGeneratorComponent> self(this);
  for (int i = 0; i < currentHousePopulation; ++i) {
    CityAgentsManager* manager = CityAgentsManager::Instance();
    std::shared_ptr<BaseCityAgentBehaviour> behaviour = manager ? manager->GetRandomCityAgentBehaviour() : nullptr;
    // A try without a visit is used up and not repeated, so fewer people than the population may
    // be placed.
    if (!behaviour) continue;
    if (HumanAIAgent* agent = SendOutAgent(behaviour))
      agent->SnapHumanAIAgentBehaviour([self](HumanAIAgent& back) {
        if (CityAgentGeneratorComponent* house = self.Get()) house->OnCityAgentBehaviourStopped(back);
      });
  }
}

}  // namespace game
