// On a house: sends its townspeople out one at a time until as many are out as the house's population.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include "game/town/agents/BaseCityAgentBehaviour.h"
#include "game/town/agents/CityAgentGenerationData.h"
#include "game/town/buildings/BaseCityBuildingComponent.h"

namespace game {

class HumanAIAgent;

/// Starts only once its house is installed. While the town loads it also places the house's
/// whole population at once somewhere in the middle of a visit (the snap). Its routines run on
/// the house's object and stop with it.
class CityAgentGeneratorComponent : public BaseCityBuildingComponent {
 public:
  /// Seconds between looks at the count while the house's population is out.
  static constexpr float kFullHouseCheckSeconds = 0.5f;
  /// Seconds the snap waits before placing anyone.
  static constexpr float kSnapDelaySeconds = 1.0f;

  /// Binds the house, reads its population and, when installed, snaps (while the town loads)
  /// and starts sending. Each call on an installed house starts one more sending routine.
  void InitComponent(BaseCityBuilding& baseCityMapBuilding) override;
  /// Nothing to refresh: the population is read at initialisation.
  void RefreshComponent() override {}
  /// Starts the snap routine while the town's scene loader has not reported loaded yet.
  void SnapAgents();
  /// Starts a sending routine (one already running is left running) and keeps its handle.
  void StartAgentGenerationCoroutine();
  /// Stops the routine last started, if any.
  void StopAgentGenerationCoroutine();
  /// The trip-over callback every townsperson of this house gets: forgets the townsperson.
  void OnCityAgentBehaviourStopped(HumanAIAgent& humanAIAgent);

  const std::vector<engine::Handle<HumanAIAgent>>& ActiveHumanAgents() const { return activeHumanAgents; }
  int CurrentHousePopulation() const { return currentHousePopulation; }

  /// Timing and chance (set by the template).
  std::shared_ptr<const CityAgentGenerationData> agentGenerationData;

 private:
  engine::Routine AgentGenerationCoroutine();
  engine::Routine AgentSnapGenerationCoroutine();
  /// Sends one townsperson of this house with `behaviour`; nullptr when none can be supplied.
  HumanAIAgent* SendOutAgent(const std::shared_ptr<BaseCityAgentBehaviour>& behaviour);

  std::vector<engine::Handle<HumanAIAgent>> activeHumanAgents;
  engine::RoutineHandle agentGenerationCo;
  int currentHousePopulation = 0;
};

}  // namespace game
