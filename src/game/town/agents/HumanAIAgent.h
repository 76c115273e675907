// A townsperson: sent from a house with one visit, makes it, walks home and becomes idle in its pool.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Animator.h"

#include "game/town/agents/BaseAIAgent.h"
#include "game/town/agents/BaseCityAgentBehaviour.h"

namespace game {

class BaseCityBuilding;

/// In use while its object is active; idle (free for any house) while inactive. Every trigger
/// call resets all three triggers first, so only the newest of "Idle", "Walk" and "Sit" stands.
class HumanAIAgent : public BaseAIAgent {
 public:
  using AIAgentBase = BaseAIAgent;
  using BehaviourOverAction = std::function<void(HumanAIAgent&)>;

  static constexpr std::string_view idleTrigger = "Idle";
  static constexpr std::string_view walkTrigger = "Walk";
  static constexpr std::string_view sitTrigger = "Sit";

  /// Forgets the last trip, takes `initialCityBuilding` as home and stands at its reach point.
  void InitializeHumanAIAgent(BaseCityBuilding& initialCityBuilding);
  /// Appends a visit to this trip.
  void AddAgentBehaviour(std::shared_ptr<BaseCityAgentBehaviour> baseCityAgentBehaviour);
  /// Runs the trip's visits, walks home and switches off; then tells `actionToCallOnAgentBehaviourOver`.
  void StartHumanAIAgentBehaviour(BehaviourOverAction actionToCallOnAgentBehaviourOver);
  /// The same, each visit entered at a random stage.
  void SnapHumanAIAgentBehaviour(BehaviourOverAction actionToCallOnAgentBehaviourOver);
  /// Walks like the base; "Walk" once the walk has started, "Idle" on arrival before the callback.
  void GoTo(glm::vec3 position, glm::vec3 lookDirection, std::function<void()> actionToCallOnReach = {}) override;

  void SetAnimationTrigger(std::string_view triggerName);
  void SetIdleAnimation() { SetAnimationTrigger(idleTrigger); }
  void SetWalkAnimation() { SetAnimationTrigger(walkTrigger); }
  void SetSitAnimation() { SetAnimationTrigger(sitTrigger); }

  /// Disables the walking agent, switches the figure off (back to its pool) and tells the trip-over callback.
  void OnAgentBehaviourOver();

  BaseCityBuilding* InitialCityBuilding() const;
  const std::vector<std::shared_ptr<BaseCityAgentBehaviour>>& AgentBehaviours() const { return agentBehaviours; }
  /// Index of the visit running now; −1 before the first, the list length once all have ended.
  int CurrentActiveHumanAgentBehaviour() const { return currentActiveHumanAgentBehaviour; }

  /// The figure's animator, optional (set by the template).
  engine::Handle<engine::Animator> animator;

 private:
  engine::Routine AgentBehaviourCoroutine(bool snap);
  engine::Routine ReturnToInitialCityBuilding();

  engine::Handle<BaseCityBuilding> initialCityBuilding;
  std::vector<std::shared_ptr<BaseCityAgentBehaviour>> agentBehaviours;
  int currentActiveHumanAgentBehaviour = -1;
  BehaviourOverAction actionToCallOnAgentBehaviourOver;
};

}  // namespace game
