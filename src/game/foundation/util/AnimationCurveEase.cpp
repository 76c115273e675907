// Curve eases.
#include "game/foundation/util/AnimationCurveEase.h"

#include <algorithm>

namespace game {

// Reads a designer's curve as an ease: the two ease methods turn time into a 0..1 position, and a
// zero duration returns the curve's start before any division happens.
float AnimationCurveEase::EaseFunction(float time, float duration, float, float) const {
  if (duration == 0) return myAnimationCurve.Evaluate(0);
  return myAnimationCurve.Evaluate(std::clamp(time / duration, 0.0f, 1.0f));
}

float AnimationCurveEase::RevereseEaseFunction(float time, float duration, float, float) const {
  if (duration == 0) return myAnimationCurve.Evaluate(0);
  return myAnimationCurve.Evaluate(std::clamp(std::clamp(duration - time, 0.0f, 1.0f) / duration, 0.0f, 1.0f));
}

engine::TweenCurve AnimationCurveEase::AsTweenCurve() const {
  // The lambda captures this local copy, not `this`, so the ease can be called after the object is
  // gone.
  engine::AnimationCurve curve = myAnimationCurve;
  return [curve](float t) { return curve.Evaluate(std::clamp(t, 0.0f, 1.0f)); };
}

}  // namespace game
