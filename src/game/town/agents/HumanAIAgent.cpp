// A townsperson's trip: its visits, the walk home, and its animation triggers.
#include "game/town/agents/HumanAIAgent.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "game/town/buildings/BaseCityBuilding.h"

namespace game {

// Resets the trip state, because a pooled townsperson still carries the visits of its last trip.
// Visits have to be added after this call, since it clears the list, and the trip is started or
// snapped last. AgentBehaviourCoroutine then runs the visits in list order, walks home and
// switches the figure off.
void HumanAIAgent::InitializeHumanAIAgent(BaseCityBuilding& house) {
  agentBehaviours.clear();
  currentActiveHumanAgentBehaviour = -1;
  initialCityBuilding = engine::Handle<BaseCityBuilding>(&house);
  const engine::Transform* reach = house.BuildingReachNavMeshPoint();
  const glm::vec3 start = reach ? reach->position() : house.transform().position();
  transform().SetPosition(start);
  if (engine::NavMeshAgent* agent = _navigationAgent.Get()) {
    // OnAgentBehaviourOver disabled the walking agent at the end of the last trip, so it is
    // enabled again before it is warped to the start.
    agent->SetEnabled(true);
    agent->Warp(start);
  }
}

BaseCityBuilding* HumanAIAgent::InitialCityBuilding() const { return initialCityBuilding.Get(); }

void HumanAIAgent::AddAgentBehaviour(std::shared_ptr<BaseCityAgentBehaviour> behaviour) {
  agentBehaviours.push_back(std::move(behaviour));
}

void HumanAIAgent::StartHumanAIAgentBehaviour(BehaviourOverAction onOver) {
  actionToCallOnAgentBehaviourOver = std::move(onOver);
  StartRoutine(AgentBehaviourCoroutine(false));
}

void HumanAIAgent::SnapHumanAIAgentBehaviour(BehaviourOverAction onOver) {
  actionToCallOnAgentBehaviourOver = std::move(onOver);
  StartRoutine(AgentBehaviourCoroutine(true));
}

void HumanAIAgent::GoTo(glm::vec3 position, glm::vec3 direction, std::function<void()> onReach) {
  // The callback may outlive the townsperson, hence a handle instead of a plain pointer. Idle is
  // set before onReach runs, so a callback that starts another walk or sits down keeps its own
  // trigger.
  engine::Handle<HumanAIAgent> self(this);
  BaseAIAgent::GoTo(position, direction, [self, onReach = std::move(onReach)] {
    if (HumanAIAgent* agent = self.Get()) agent->SetIdleAnimation();
    if (onReach) onReach();
  });
  SetWalkAnimation();
}

void HumanAIAgent::SetAnimationTrigger(std::string_view triggerName) {
  engine::Animator* figure = animator.Get();
  if (!figure) return;
  figure->ResetTrigger(idleTrigger);
  figure->ResetTrigger(walkTrigger);
  figure->ResetTrigger(sitTrigger);
  figure->SetTrigger(triggerName);
}

void HumanAIAgent::OnAgentBehaviourOver() {
  if (engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->SetEnabled(false);
  gameObject().SetActive(false);
  if (actionToCallOnAgentBehaviourOver) {
    // Called through a copy, because the callback may start a new trip on this townsperson and so
    // assign the member while the function is still running. The figure is already inactive here
    // and counts as idle.
    BehaviourOverAction onOver = actionToCallOnAgentBehaviourOver;
    onOver(*this);
  }
}

engine::Routine HumanAIAgent::AgentBehaviourCoroutine(bool snap) {
  // By index and with a copy of each entry: a visit may not change the list, but a copy keeps
  // the asset alive for the whole visit whatever happens to the list.
  for (std::size_t i = 0; i < agentBehaviours.size(); ++i) {
    currentActiveHumanAgentBehaviour = static_cast<int>(i);
    std::shared_ptr<BaseCityAgentBehaviour> behaviour = agentBehaviours[i];
    if (!behaviour) continue;
    if (snap) co_await behaviour->Snap_CityAgentBehaviour(*this);
    else co_await behaviour->CityAgentBehaviour(*this);
  }
  currentActiveHumanAgentBehaviour = static_cast<int>(agentBehaviours.size());
  // Even a trip whose visits all end at once lasts into another frame before the walk home and the
  // callback.
  co_await engine::NextFrame{};
  co_await ReturnToInitialCityBuilding();
  OnAgentBehaviourOver();
}

engine::Routine HumanAIAgent::ReturnToInitialCityBuilding() {
  BaseCityBuilding* house = initialCityBuilding.Get();
  const engine::Transform* reach = house ? house->BuildingReachNavMeshPoint() : nullptr;
  if (!reach) co_return;  // the house is gone: switch off where it stands
  co_await BaseCityAgentBehaviour::WalkTo(*this, *reach);
}

}  // namespace game
