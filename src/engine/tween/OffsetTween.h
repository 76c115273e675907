// Punches and shakes: an offset that wanders around a transform's start value and returns to it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenRandom;

/// Which local value of a transform an offset tween moves.
enum class TransformChannel { Position, Rotation, Scale };

/// Adds `offset(easedProgress)` to the local position or scale, or rotates the local rotation
/// by it (Euler degrees, in the parent's space). The offset must be zero at progress 1; the
/// start value is written exactly when the tween completes, whatever the loops.
class OffsetTween final : public Tween {
 public:
  using OffsetFn = std::function<glm::vec3(float)>;

  OffsetTween(Transform& transform, TransformChannel channel, OffsetFn offset, float duration);

  /// Damped oscillation along `punch`: `vibrato` swings over the duration, each backward swing
  /// scaled by `elasticity` (0 never crosses the start, 1 swings back as far).
  static OffsetFn Punch(glm::vec3 punch, int vibrato, float elasticity);
  /// Random jolts within `strength` per axis, `vibrato` per second; each new direction leaves the
  /// reverse of the last by at most `randomness` degrees; with `fadeOut` they shrink to zero.
  static OffsetFn Shake(glm::vec3 strength, float duration, int vibrato, float randomness, bool fadeOut,
                        TweenRandom& random);

 protected:
  void Startup() override;
  void Render(int loop, float progress, bool fire) override;
  void RenderEnd(int loops, bool fire) override;

 private:
  void Apply(const glm::vec3& offset) const;

  Handle<Transform> transform_;
  TransformChannel channel_;
  OffsetFn offset_;
  glm::vec3 startVector_{0.0f};
  glm::quat startRotation_{1, 0, 0, 0};
};

}  // namespace engine
