// Swings an object between two local rotations along a curve, every frame while enabled.
#pragma once

#include <glm/vec3.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/event/ListenerList.h"

namespace game {

/// Runs on real (unscaled) time, so it swings while the game is paused. Keeps its progress across
/// disable and enable, except after a finished run that does not loop, which starts over.
class RotateWithCurveLocal : public engine::Component {
 public:
  /// The rotated transform; its own when unset.
  engine::Handle<engine::Transform> me;
  /// Runs per second.
  float speed = 1.0f;
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  /// Local Euler angles in degrees at curve value 0 and 1.
  glm::vec3 startRotation{0, 0, 0};
  glm::vec3 endRotation{0, 0, 0};
  /// Curve time of the pose taken when disabled.
  float onDisablePoint = 0;
  /// Default true.
  bool useLoop = true;
  /// Called at the end of each run.
  engine::ListenerList<> afterAnimation;
  /// Progress of the current run, 0..1.
  float i = 0;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Pose(float curveTime);
};

}  // namespace game
