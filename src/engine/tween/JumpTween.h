// Jump: moves a transform's world position to a target along a number of arcs.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Travels from the start to `end` (eased) while hopping `numJumps` parabolic arcs of height
/// `jumpPower` along world +y. Lands exactly on the end position. Relative: `end` is an offset.
class JumpTween final : public Tween {
 public:
  JumpTween(Transform& transform, glm::vec3 end, float jumpPower, int numJumps, float duration);

  bool SupportsRelative() const override { return true; }

 protected:
  void Startup() override;
  void Render(int loop, float progress, bool fire) override;
  void RenderEnd(int loops, bool fire) override;

 private:
  void Set(const glm::vec3& p) const;

  Handle<Transform> transform_;
  glm::vec3 given_;
  glm::vec3 start_{0.0f};
  glm::vec3 end_{0.0f};
  float power_;
  int jumps_;
};

}  // namespace engine
