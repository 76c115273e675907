// A solid box collider, placed by its transform: an oriented box in world space.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics3d/Collider.h"

namespace engine {

/// The box is `size` around `center` in the object's local frame, then scaled by the
/// transform's lossy scale, turned by its world rotation and moved to its world position.
/// Skew from rotated parents with uneven scale is ignored, so the shape stays a box.
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;

  /// Local-space centre. Default (0, 0, 0).
  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  /// Local-space full size. Default (1, 1, 1); a negative axis logs and is taken as positive.
  glm::vec3 size() const { return size_; }
  void SetSize(const glm::vec3& size);

  /// World position of the box centre.
  glm::vec3 worldCenter() const;
  /// Half sizes along the box's own (rotated) axes, in world units; never negative.
  glm::vec3 worldHalfExtents() const;
  /// World rotation of the box's axes.
  glm::quat worldRotation() const;
  Bounds bounds() const override;

 protected:
  bool IntersectUnitRay(const glm::vec3& origin, const glm::vec3& direction, float& distance,
                        glm::vec3& normal) const override;

 private:
  glm::vec3 center_{0, 0, 0};
  glm::vec3 size_{1, 1, 1};
};

}  // namespace engine
