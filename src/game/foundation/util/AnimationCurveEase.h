// A designer's curve used as an ease of the tween library.
#pragma once

#include "engine/assets/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace game {

/// The curve is read over normalised time 0..1; overshoot and period are ignored.
struct AnimationCurveEase {
  engine::AnimationCurve myAnimationCurve;

  AnimationCurveEase() = default;
  explicit AnimationCurveEase(engine::AnimationCurve curve) : myAnimationCurve(std::move(curve)) {}

  /// The curve at clamp(time / duration, 0, 1); at 0 when `duration` is 0.
  float EaseFunction(float time, float duration, float overshootOrAmplitude = 0, float period = 0) const;
  /// The curve at clamp(clamp(duration − time, 0, 1) / duration, 0, 1); at 0 when `duration` is 0.
  float RevereseEaseFunction(float time, float duration, float overshootOrAmplitude = 0, float period = 0) const;
  /// The forward ease as the tween library takes it (`SetEase(curveEase.AsTweenCurve())`).
  engine::TweenCurve AsTweenCurve() const;
};

}  // namespace game
