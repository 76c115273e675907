// Walking, arrival and turning of a townsperson.
#include "game/town/agents/BaseAIAgent.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {
// Moves a figure with its navigation agent and watches for its arrival from a routine. GoTo stores
// the target, the look direction and the callback, sends the agent off and starts the watch, which
// stops the agent, runs the callback and then turns the figure. The watch reads callback and look
// direction from the members on arrival, so they must be set before it starts. Snap and Wrap place
// the figure without starting a watch.
void BaseAIAgent::GoTo(glm::vec3 position, glm::vec3 direction, std::function<void()> onReach) {
  targetPosition = position;
  lookDirection = direction;
  actionToCallOnReach = std::move(onReach);
  if (engine::NavMeshAgent* agent = _navigationAgent.Get(); agent && agent->isActiveAndEnabled())
    agent->SetDestination(position);
  StartWaitCoroutine();
}

void BaseAIAgent::StartWaitCoroutine() {
  if (movementCoroutine) StopRoutine(movementCoroutine);
  movementCoroutine = {};
  // An inactive object gets no watch, so the callback stored by GoTo stays untold unless the watch
  // is started again later.
  if (!gameObject().activeInHierarchy()) return;
  movementCoroutine = StartRoutine(WaitForNavMashToMoveToTargetPosition(++walkSerial_));
}

void BaseAIAgent::Snap(glm::vec3 position, glm::vec3 direction) {
  targetPosition = position;
  lookDirection = direction;
  if (engine::NavMeshAgent* agent = _navigationAgent.Get(); agent && agent->isActiveAndEnabled()) agent->Warp(position);
  else transform().SetPosition(position);
  transform().SetRotation(engine::math::LookRotation(direction));
}

void BaseAIAgent::Wrap(glm::vec3 position) {
  if (engine::NavMeshAgent* agent = _navigationAgent.Get()) agent->Warp(position);
}

void BaseAIAgent::Editor_Goto(engine::Transform& targetPos) {
  Wrap(transform().position());
  GoTo(targetPos.position(), targetPos.forward());
}

void BaseAIAgent::OnDisable() {
  // The scheduler has stopped the watch with the object; forget its handle.
  movementCoroutine = {};
}

engine::Routine BaseAIAgent::WaitForNavMashToMoveToTargetPosition(std::uint64_t walk) {
  if (engine::NavMeshAgent* agent = _navigationAgent.Get(); agent && agent->isActiveAndEnabled())
    agent->SetIsStopped(false);
  // The remaining distance is first read a frame later, so the agent has had time to take up the
  // new destination.
  co_await engine::NextFrame{};
  for (;;) {
    engine::NavMeshAgent* agent = _navigationAgent.Get();
    // A disabled or missing walking agent cannot move: the walk counts as ended where it stands.
    if (!agent || !agent->isActiveAndEnabled()) break;
    // While the path is still being computed the distance says nothing about arrival. With a
    // stopping distance of 0.5, the walk ends at 0.501 or less.
    if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance() + kArrivalTolerance) break;
    co_await engine::NextFrame{};
  }
  if (engine::NavMeshAgent* agent = _navigationAgent.Get(); agent && agent->isActiveAndEnabled())
    agent->SetIsStopped(true);
  if (actionToCallOnReach) {
    // The callback may call GoTo, which overwrites the member; the copy keeps the running function
    // alive.
    std::function<void()> onReach = actionToCallOnReach;
    onReach();
    if (walk != walkSerial_) co_return;  // the callback started another walk
  }

  const glm::quat start = transform().rotation();
  const glm::quat end = engine::math::LookRotation(lookDirection);
  float progress = 0;
  while (progress <= 1.0f) {
    // With frames of 0.05 s, each step adds 0.2.
    progress += engine::Time::deltaTime() / kTurnSeconds;
    transform().SetRotation(engine::math::Slerp(start, end, progress));
    co_await engine::NextFrame{};
  }
  // The last step can pass 1, so the exact end rotation is set here.
  transform().SetRotation(end);
}

}  // namespace game
