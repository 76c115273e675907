// Curve-driven float tween.
#include "game/foundation/util/FloatTweenerAnimation.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace game {

// Runs a linear progress up to 1 over the duration and, on every update, maps it through the curve
// to a blend of the two ends for the caller's setter. The progress is a shared float held by both
// the object and the callbacks, so a sequence can outlive the object that started it.
FloatTweenerAnimation::FloatTweenerAnimation(float start, float end, float seconds, engine::AnimationCurve curve)
    : startValue(start), endValue(end), duration(seconds), myAnimationCurve(std::move(curve)) {}

engine::SequenceHandle FloatTweenerAnimation::StartTweenAnimation(const engine::Object* target, Setter setter,
                                                                  bool isLoop, bool isClamped) {
  std::shared_ptr<float> progress = i_;
  engine::TweenHandle step = engine::Tweens::To<float>([progress] { return *progress; },
                                                       [progress](float v) { *progress = v; }, 1.0f, duration)
                                 .SetEase(engine::Ease::Linear);
  // Copied so that later changes to the fields leave a sequence already started untouched.
  const float from = startValue;
  const float to = endValue;
  const engine::AnimationCurve curve = myAnimationCurve;
  engine::SequenceHandle sequence = engine::Tweens::Sequence();
  sequence.Append(step)
      .SetLoops(isLoop ? -1 : 1)
      .OnUpdate([progress, from, to, curve, setter, isClamped] {
        float a = curve.Evaluate(*progress);
        // A curve may overshoot: from 10 to 20, a curve value of 1.2 gives 22, or 20 when clamped.
        if (isClamped) a = std::clamp(a, 0.0f, 1.0f);
        if (setter) setter(from + (to - from) * a);
      })
      .OnStepComplete([progress, isLoop] {
        if (isLoop) *progress = 0;  // the next pass starts from the beginning
      });
  if (target) sequence.SetTarget(target);
  return sequence;
}

}  // namespace game
