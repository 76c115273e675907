// A box that the next NavMesh::Build carves out of the walkable area (houses, shops, fences).
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavGeometry.h"

namespace engine {

std::array<glm::vec3, 8> NavMeshObstacle::WorldCorners() const {
  return navgeom::BoxCorners(transform().localToWorldMatrix(), center_, size_);
}

}  // namespace engine
