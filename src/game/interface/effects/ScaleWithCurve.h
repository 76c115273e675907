// A pulse of scale: per-axis curves that give the scale itself, once or in a loop.
#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/event/ListenerList.h"
#include "engine/routine/Routine.h"

namespace game {

/// The curves give the local scale at each progress (not a blend); z follows its curve only with
/// `canScaleZ`, else it keeps its value. Restarting replaces the running routine. Scaled time.
class ScaleWithCurve : public engine::Component {
 public:
  /// The scaled object; its own when unset.
  engine::Handle<engine::Transform> SpriteObject;
  /// Seconds of one run.
  float time = 0.6f;
  /// Seconds after each run.
  float interval = 0;
  /// Seconds before each forward run.
  float delay = 0;
  bool isLooping = true;
  bool isPlayOnEnable = false;
  bool canScaleZ = false;
  engine::AnimationCurve scaleCurveX = engine::AnimationCurve::Constant(0, 1, 1);
  engine::AnimationCurve scaleCurveY = engine::AnimationCurve::Constant(0, 1, 1);
  engine::AnimationCurve scaleCurveZ = engine::AnimationCurve::Constant(0, 1, 1);
  /// Called after a run that does not loop, and after looping runs with isAfterAnimationInLoop.
  engine::ListenerList<> afterAnimation;
  bool isAfterAnimationInLoop = false;
  /// The current scale.
  glm::vec3 scale{1, 1, 1};

  /// Stops a running run and, when the object is active, plays from the start (after `delay`).
  void StartAnimation();
  /// Plays backwards from the end, without delay; calls `callback` `interval` seconds after.
  void StartReversAnimation(std::function<void()> callback);
  /// Stops the run; the scale stays where it is.
  void StopAnimation();
  bool IsRunning() const { return routine_.IsRunning(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Apply(float p);
  engine::Routine Forward();
  engine::Routine Reverse(std::function<void()> callback);

  engine::RoutineHandle routine_;
};

}  // namespace game
