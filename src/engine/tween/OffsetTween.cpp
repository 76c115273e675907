// Punch and shake offsets and how they are applied to a transform.
#include "engine/tween/OffsetTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {
namespace {

// Builds offsets as functions of progress and applies them to one local channel of a transform.
// Punch and Shake return the functions, Startup stores the channel's current value, and Render
// passes eased progress through the function to Apply. Apply combines the offset with the stored
// value and not the current one, so offsets do not add up from frame to frame. RenderEnd writes
// the stored value back.
glm::vec3 RandomDirection(TweenRandom& random) {
  // Rejection sampling keeps the directions uniform over the sphere.
  for (int i = 0; i < 32; ++i) {
    glm::vec3 v(random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1));
    const float len2 = glm::dot(v, v);
    // Very short vectors are rejected too, since dividing by a length near zero would give an
    // unreliable direction.
    if (len2 > 1e-4f && len2 <= 1.0f) return v / std::sqrt(len2);
  }
  return glm::vec3(1, 0, 0);
}

/// `dir` turned by `degrees` about a random axis at right angles to it.
glm::vec3 Deflect(const glm::vec3& dir, float degrees, TweenRandom& random) {
  glm::vec3 axis = glm::cross(dir, RandomDirection(random));
  // If the random direction is nearly parallel to dir, the cross product is close to zero and
  // cannot be normalised, so dir comes back unturned.
  if (glm::dot(axis, axis) < 1e-8f) return dir;
  axis = glm::normalize(axis);
  return glm::normalize(glm::angleAxis(degrees * math::kDeg2Rad, axis) * dir);
}

}  // namespace

OffsetTween::OffsetTween(Transform& transform, TransformChannel channel, OffsetFn offset, float duration)
    : Tween(false), transform_(transform), channel_(channel), offset_(std::move(offset)) {
  SetDuration(duration);
  SetTarget(TweenTarget::Of(&transform));
}

OffsetTween::OffsetFn OffsetTween::Punch(glm::vec3 punch, int vibrato, float elasticity) {
  const float swings = static_cast<float>(std::max(vibrato, 1));
  const float back = std::clamp(elasticity, 0.0f, 1.0f);
  return [punch, swings, back](float p) {
    // With vibrato 1 and elasticity 0.5, p = 0.25 gives 0.75 of the punch, and p = 0.75 gives
    // -0.125: the sine of -1 is halved, then damped by 0.25.
    float s = std::sin(2.0f * math::kPi * swings * p);
    if (s < 0) s *= back;
    return punch * (s * (1.0f - std::clamp(p, 0.0f, 1.0f)));
  };
}

OffsetTween::OffsetFn OffsetTween::Shake(glm::vec3 strength, float duration, int vibrato, float randomness,
                                         bool fadeOut, TweenRandom& random) {
  // A vibrato of 10 over 0.5 s gives 5 segments. The minimum of 2 leaves at least one jolt between
  // the two zero ends.
  const int segments = std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * std::max(duration, 0.0f))));
  const float spread = std::clamp(randomness, 0.0f, 180.0f);
  // Waypoints: 0, then segments-1 jolts, then back to 0.
  auto points = std::make_shared<std::vector<glm::vec3>>(static_cast<std::size_t>(segments) + 1, glm::vec3(0.0f));
  glm::vec3 dir = RandomDirection(random);
  for (int i = 1; i < segments; ++i) {
    // With 5 segments the four jolts are scaled by 0.8, 0.6, 0.4 and 0.2.
    const float fade = fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments) : 1.0f;
    (*points)[i] = dir * strength * fade;
    // Starting from -dir throws the next jolt towards the opposite side; a randomness of 0 makes
    // the jolts alternate along one line.
    dir = Deflect(-dir, random.Range(-spread, spread), random);
  }
  // The waypoints are drawn once, before this function exists, so repeated loops replay the same
  // path, and copies of the function share one list.
  return [points, segments](float p) {
    const float x = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(segments);
    // At p = 1, x equals segments, so the cap keeps i + 1 inside the list; f is then 1 and the
    // result is the final zero point.
    const int i = std::min(static_cast<int>(x), segments - 1);
    const float f = x - static_cast<float>(i);
    return (*points)[i] + ((*points)[i + 1] - (*points)[i]) * f;
  };
}

void OffsetTween::Startup() {
  Transform* t = transform_.Get();
  if (!t) return;
  switch (channel_) {
    case TransformChannel::Position: startVector_ = t->localPosition(); break;
    case TransformChannel::Scale: startVector_ = t->localScale(); break;
    case TransformChannel::Rotation: startRotation_ = t->localRotation(); break;
  }
}

void OffsetTween::Apply(const glm::vec3& offset) const {
  Transform* t = transform_.Get();
  if (!t) return;
  switch (channel_) {
    case TransformChannel::Position: t->SetLocalPosition(startVector_ + offset); break;
    case TransformChannel::Scale: t->SetLocalScale(startVector_ + offset); break;
    case TransformChannel::Rotation: t->SetLocalRotation(math::Euler(offset) * startRotation_); break;
  }
}

void OffsetTween::Render(int loop, float progress, bool /*fire*/) {
  Apply(offset_ ? offset_(EasedProgress(loop, progress)) : glm::vec3(0.0f));
}

void OffsetTween::RenderEnd(int /*loops*/, bool /*fire*/) {
  Transform* t = transform_.Get();
  if (!t) return;
  switch (channel_) {
    case TransformChannel::Position: t->SetLocalPosition(startVector_); break;
    case TransformChannel::Scale: t->SetLocalScale(startVector_); break;
    case TransformChannel::Rotation: t->SetLocalRotation(startRotation_); break;
  }
}

}  // namespace engine
