// Marks an object's geometry as walkable ground for the next NavMesh::Build.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Where a source's triangles come from.
enum class NavSourceShape {
  Mesh,  // the MeshFilter's mesh on the same object, placed by the object's world transform
  Box,   // a box of `size` around `center`, in the object's local space
};

/// Only enabled sources on active objects count; changes take effect at the next Build. Which parts
/// are walkable is decided by slope, clearance and climb, so a box's top is walkable, its sides not.
class NavMeshSource : public Component {
 public:
  NavMeshSource() = default;
  explicit NavMeshSource(NavSourceShape shape) : shape_(shape) {}
  NavMeshSource(const glm::vec3& center, const glm::vec3& size)
      : shape_(NavSourceShape::Box), center_(center), size_(glm::abs(size)) {}

  /// Default Mesh.
  NavSourceShape shape() const { return shape_; }
  void SetShape(NavSourceShape shape) { shape_ = shape; }
  /// Box centre in local units. Default origin.
  glm::vec3 center() const { return center_; }
  void SetCenter(const glm::vec3& center) { center_ = center; }
  /// Box size in local units; negative components are taken as positive. Default 1×1×1.
  glm::vec3 size() const { return size_; }
  void SetSize(const glm::vec3& size) { size_ = glm::abs(size); }

  /// Appends this source's world-space triangles (x, y, z per vertex; index triples wound so the
  /// right-handed cross product (b - a) × (c - a) points out of the surface). False, with one log
  /// line, when a Mesh source has no mesh to give.
  bool CollectTriangles(std::vector<float>& vertices, std::vector<int>& triangles) const;

 private:
  NavSourceShape shape_ = NavSourceShape::Mesh;
  glm::vec3 center_{0.0f};
  glm::vec3 size_{1.0f};
};

}  // namespace engine
