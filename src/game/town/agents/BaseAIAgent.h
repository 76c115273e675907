// A walker of the town's navigation mesh: walks to a point, reports its arrival, then turns to face a way.
#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

namespace game {

/// On the root of a townsperson template. A new walk cancels the arrival watch of the walk
/// before it, whose callback is then never told.
class BaseAIAgent : public engine::Component {
 public:
  /// Root of the class chain that the agent pools walk to tell "this class or derived from T".
  using AIAgentBase = BaseAIAgent;
  /// Seconds the turn to the look direction takes after arrival.
  static constexpr float kTurnSeconds = 0.25f;
  /// World units the walk's remaining distance may exceed the stopping distance and still count as
  /// arrived: a walker that braked to its stopping distance reads it back with rounding error.
  static constexpr float kArrivalTolerance = 1e-3f;

  /// Walks to `position`; on arrival stops, tells `actionToCallOnReach` once (when given) and
  /// then turns to face `lookDirection`.
  virtual void GoTo(glm::vec3 position, glm::vec3 lookDirection, std::function<void()> actionToCallOnReach = {});
  /// Places the figure at `position` at once, facing `lookDirection`; no walk, no watch, no animation.
  virtual void Snap(glm::vec3 position, glm::vec3 lookDirection);
  /// Restarts the arrival watch for the current destination.
  void StartWaitCoroutine();
  /// Warps the walking agent to `position`. A developer aid.
  void Wrap(glm::vec3 position);
  /// Warps to the figure's own position, then walks to `targetPos` facing its forward. A developer aid.
  void Editor_Goto(engine::Transform& targetPos);

  engine::NavMeshAgent* NavigationAgent() const { return _navigationAgent.Get(); }
  glm::vec3 TargetPosition() const { return targetPosition; }
  glm::vec3 LookDirection() const { return lookDirection; }

  /// The walking agent that moves the figure (set by the template).
  engine::Handle<engine::NavMeshAgent> _navigationAgent;

 protected:
  void OnDisable() override;

  /// Waits until the walk has ended, stops the agent, tells the callback, then turns.
  engine::Routine WaitForNavMashToMoveToTargetPosition(std::uint64_t walk);

  engine::RoutineHandle movementCoroutine;
  glm::vec3 targetPosition{0.0f};
  glm::vec3 lookDirection{0.0f, 0.0f, 1.0f};
  std::function<void()> actionToCallOnReach;

 private:
  // Counts walks, so a callback that starts a new walk ends the watch that told it.
  std::uint64_t walkSerial_ = 0;
};

}  // namespace game
