// Pools of townspeople and the choice of a visit.
#include "game/town/agents/CityAgentsManager.h"

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "game/foundation/util/Utility.h"

namespace game {

// Fills the pools before the manager reports itself loaded, so the first townspeople exist by
// then. Each is made by GenerateAndAddNewCityAgent, which GetCityAgentInstance calls again later
// when the pool it picked has nobody idle.
void CityAgentsManager::OnManagerAwake() {
  CreateCityAgentsPool();
  OnLoadingDone();
}

void CityAgentsManager::CreateCityAgentsPool() {
  // By index: making a townsperson never changes the pool list, but its size is re-read anyway.
  for (std::size_t p = 0; p < cityAgentsPool.size(); ++p)
    for (int i = 0; i < cityAgentsPool[p].poolInstances; ++i) GenerateAndAddNewCityAgent(cityAgentsPool[p]);
}

BaseAIAgent* CityAgentsManager::GenerateAndAddNewCityAgent(CityAgentPoolInfo& pool) {
  const CityAgentTemplate* look = pool.GetRandomCityAgent();
  if (!look) return nullptr;
  engine::Transform* parent = cityAgentParent.Get();
  engine::GameObject* made = engine::Instantiate(look->path, parent ? parent : &transform(), false);
  if (!made) return nullptr;
  // Active means in use, so a new townsperson is switched off before it joins the pool and stays
  // idle until a trip takes it.
  made->SetActive(false);
  BaseAIAgent* agent = made->GetComponent<BaseAIAgent>();
  if (!agent) {
    engine::Log::Error("CityAgentsManager: template '" + look->path + "' has no BaseAIAgent on its root");
    // Without the component it cannot join the pool, so the instance is destroyed rather than left
    // under the parent.
    engine::Object::Destroy(*made);
    return nullptr;
  }
  pool.generatedCityAgents.emplace_back(agent);
  return agent;
}

std::shared_ptr<BaseCityAgentBehaviour> CityAgentsManager::GetRandomCityAgentBehaviour() const {
  std::vector<std::shared_ptr<BaseCityAgentBehaviour>> runnable;
  // Empty entries are skipped, and the check is made afresh on each call because the answer
  // depends on the town's present state.
  for (const auto& behaviour : availableCityAgentBehaviours)
    if (behaviour && behaviour->CanActivateThisAgentBehaviour()) runnable.push_back(behaviour);
  return Utility::GetRandomItemFromList(runnable);
}

CityAgentPoolInfo* CityAgentsManager::FirstPoolOf(std::type_index type) {
  for (CityAgentPoolInfo& pool : cityAgentsPool)
    if (pool.HasTemplateOf(type)) return &pool;
  return nullptr;
}

}  // namespace game
