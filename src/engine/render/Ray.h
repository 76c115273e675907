// A half-line in world space, as cameras cast them through screen points.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct Ray {
  glm::vec3 origin{0, 0, 0};
  /// Unit length.
  glm::vec3 direction{0, 0, 1};

  /// The point `distance` world units along the ray.
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
