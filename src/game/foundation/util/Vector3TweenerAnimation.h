// Drives a 3D vector from a start to an end value by a designer's curve through the tween library.
#pragma once

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace game {

/// The progress lives in shared state, so a running sequence never outlives what it writes;
/// the sequence is identified by `target` and ends silently when an engine-object target dies.
class Vector3TweenerAnimation {
 public:
  using Setter = std::function<void(glm::vec3)>;

  glm::vec3 startValue{0, 0, 0};
  glm::vec3 endValue{0, 0, 0};
  /// Seconds of one pass, scaled game time.
  float duration = 0;
  engine::AnimationCurve myAnimationCurve;

  Vector3TweenerAnimation() = default;
  Vector3TweenerAnimation(glm::vec3 start, glm::vec3 end, float seconds, engine::AnimationCurve curve);

  /// A sequence (looping without end when `isLoop`) holding one linear tween of the progress from
  /// its current value to 1; every update sends start + (end − start) × curve(progress) (the
  /// curve value clamped to 0..1 when `isClamped`) to `setter`.
  engine::SequenceHandle StartTweenAnimation(const engine::Object* target, Setter setter, bool isLoop, bool isClamped);
  /// Progress 0..1 of the current pass.
  float i() const { return *i_; }

 private:
  std::shared_ptr<float> i_ = std::make_shared<float>(0.0f);
};

}  // namespace game
