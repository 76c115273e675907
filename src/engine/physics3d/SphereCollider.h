// A solid sphere collider, placed and scaled by its transform.
#pragma once

#include <glm/glm.hpp>

#include "engine/physics3d/Collider.h"

namespace engine {

/// A sphere of `radius` around `center` in the object's local frame. Uneven scale keeps it a
/// sphere: the radius grows by the largest absolute axis of the transform's lossy scale.
class SphereCollider : public Collider {
 public:
  SphereCollider() = default;

  /// Local-space centre. Default (0, 0, 0).
  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& center);
  /// Local-space radius. Default 0.5; a negative value logs and is taken as positive.
  float radius() const { return radius_; }
  void SetRadius(float radius);

  /// World position of the centre.
  glm::vec3 worldCenter() const;
  /// Radius in world units.
  float worldRadius() const;
  Bounds bounds() const override;

 protected:
  bool IntersectUnitRay(const glm::vec3& origin, const glm::vec3& direction, float& distance,
                        glm::vec3& normal) const override;

 private:
  glm::vec3 center_{0, 0, 0};
  float radius_ = 0.5f;
};

}  // namespace engine
