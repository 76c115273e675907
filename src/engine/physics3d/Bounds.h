// Axis-aligned box in world space, as colliders report their extent.
#pragma once

#include <glm/glm.hpp>

namespace engine {

/// Stored as a centre and half sizes; extents are never negative.
struct Bounds {
  glm::vec3 center{0, 0, 0};
  /// Half the size along each world axis, in world units.
  glm::vec3 extents{0, 0, 0};

  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  /// Inclusive of the faces.
  bool Contains(const glm::vec3& p) const {
    const glm::vec3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  /// Grows the box just enough to hold `p`.
  void Encapsulate(const glm::vec3& p) {
    const glm::vec3 lo = glm::min(min(), p);
    const glm::vec3 hi = glm::max(max(), p);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
};

}  // namespace engine
