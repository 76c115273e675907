// Triangle meshes in model space; primitives are made by MeshFactory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Shared through std::shared_ptr<const Mesh>. `version` grows on change so a backend re-uploads.
struct Mesh {
  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;      // one per position
  std::vector<glm::vec2> uvs;          // one per position, may be empty
  std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
  std::uint64_t version = 1;

  /// Axis-aligned bounds in model space.
  glm::vec3 BoundsMin() const;
  glm::vec3 BoundsMax() const;

  /// Backend bookkeeping; game code never touches these.
  mutable std::uint32_t backendId = 0;
  mutable std::uint64_t backendVersion = 0;
};

}  // namespace engine
