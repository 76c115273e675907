// Jump arcs.
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Moves a transform's world position along a straight, eased line and lifts its y in parabolic
// hops. Startup captures the start and resolves a relative end, Render derives each frame from
// those two points, and RenderEnd writes the resting point for the loop type. Set looks the
// transform up through its handle and skips the write if it is gone.
JumpTween::JumpTween(Transform& transform, glm::vec3 end, float jumpPower, int numJumps, float duration)
    : Tween(false), transform_(transform), given_(end), power_(jumpPower), jumps_(std::max(numJumps, 1)) {
  SetDuration(duration);
  SetTarget(TweenTarget::Of(&transform));
}

void JumpTween::Startup() {
  if (Transform* t = transform_.Get()) start_ = t->position();
  end_ = relative() ? start_ + given_ : given_;
}

void JumpTween::Set(const glm::vec3& p) const {
  if (Transform* t = transform_.Get()) t->SetPosition(p);
}

void JumpTween::Render(int loop, float progress, bool /*fire*/) {
  const float e = EasedProgress(loop, progress);
  glm::vec3 from = start_;
  if (loopType() == LoopType::Incremental) from += (end_ - start_) * static_cast<float>(loop);
  glm::vec3 p = from + (end_ - start_) * e;
  // Arc k covers progress k/jumps..(k+1)/jumps; 4f(1-f) peaks at 1 in its middle.
  const float x = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(jumps_);
  // With 2 jumps, e = 0.25 gives x = 0.5 and f = 0.5, so the lift is the full power_; at e = 0.5,
  // f is 0 and the hop touches the line.
  const float f = x - std::floor(x);
  p.y += power_ * 4.0f * f * (1.0f - f);
  Set(p);
}

void JumpTween::RenderEnd(int loops, bool /*fire*/) {
  switch (loopType()) {
    case LoopType::Restart: Set(end_); break;
    case LoopType::Yoyo: Set(loops % 2 == 1 ? end_ : start_); break;
    case LoopType::Incremental: Set(loops == 1 ? end_ : start_ + (end_ - start_) * static_cast<float>(loops)); break;
  }
}

}  // namespace engine
