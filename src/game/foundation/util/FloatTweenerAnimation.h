// Drives a float from a start to an end value by a designer's curve through the tween library.
#pragma once

#include <functional>
#include <memory>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace game {

/// As Vector3TweenerAnimation for one float; the progress is also put back to 0 at the start of
/// each pass of a loop.
class FloatTweenerAnimation {
 public:
  using Setter = std::function<void(float)>;

  float startValue = 0;
  float endValue = 0;
  /// Seconds of one pass, scaled game time.
  float duration = 0;
  engine::AnimationCurve myAnimationCurve;

  FloatTweenerAnimation() = default;
  FloatTweenerAnimation(float start, float end, float seconds, engine::AnimationCurve curve);

  engine::SequenceHandle StartTweenAnimation(const engine::Object* target, Setter setter, bool isLoop, bool isClamped);
  /// Progress 0..1 of the current pass.
  float i() const { return *i_; }

 private:
  std::shared_ptr<float> i_ = std::make_shared<float>(0.0f);
};

}  // namespace game
