// A box that the next NavMesh::Build carves out of the walkable area (houses, shops, fences).
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

/// The ground under the box's x/z outline, from a little below its bottom to its top, becomes
/// unwalkable, and the agent radius keeps walkers that far from its sides. Only enabled obstacles
/// on active objects count; moving one takes effect at the next Build.
class NavMeshObstacle : public Component {
 public:
  NavMeshObstacle() = default;
  NavMeshObstacle(const glm::vec3& center, const glm::vec3& size) : center_(center), size_(glm::abs(size)) {}

  /// Box centre in local units. Default origin.
  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& center) { center_ = center; }
  /// Box size in local units; negative components are taken as positive. Default 1×1×1.
  glm::vec3 size() const { return size_; }
  void SetSize(const glm::vec3& size) { size_ = glm::abs(size); }

  /// The box's corners in world space.
  std::array<glm::vec3, 8> WorldCorners() const;

 private:
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace engine
