// Mesh bounds.
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

// Scans every vertex for the box corners on each call; an empty mesh gives zero for both.
glm::vec3 Mesh::BoundsMin() const {
  if (positions.empty()) return glm::vec3(0);
  // Starting from zero instead would give a mesh spanning x 2 to 5 a minimum of 0.
  glm::vec3 m = positions.front();
  for (const auto& p : positions) m = glm::min(m, p);
  return m;
}

glm::vec3 Mesh::BoundsMax() const {
  if (positions.empty()) return glm::vec3(0);
  glm::vec3 m = positions.front();
  for (const auto& p : positions) m = glm::max(m, p);
  return m;
}

}  // namespace engine
