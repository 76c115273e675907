// An hourglass: half a turn about z along a curve, a pause, and again.
#pragma once

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace game {

/// Each run starts from the rest pose (0, 0, 0) and turns 180 degrees; a looping one runs until
/// stopped or disabled. Scaled game time.
class RotationWithCurve : public engine::Component {
 public:
  /// The turned transform; its own when unset.
  engine::Handle<engine::Transform> hourGlassRect;
  engine::AnimationCurve hourglassAnimationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  /// Default true.
  bool isLooping = true;
  /// Seconds of pause after each half turn. Default 0.2.
  float interval = 0.2f;
  /// Seconds of each half turn. Default 0.8.
  float time = 0.8f;
  /// Default true.
  bool isPlayOnEnable = true;

  /// Back to the rest pose and a fresh run (when the object is active).
  void StartHourGlassAnimation();
  /// Stops the run; scale (1, 1, 1) and no rotation.
  void StopAnimation();
  bool IsRunning() const { return routine_.IsRunning(); }

 protected:
  void OnEnable() override;

 private:
  engine::Transform& Turned();
  engine::Routine Run();

  engine::RoutineHandle routine_;
};

}  // namespace game
