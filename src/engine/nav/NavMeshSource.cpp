// Marks an object's geometry as walkable ground for the next NavMesh::Build.
#include "engine/nav/NavMeshSource.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavGeometry.h"
#include "engine/render/MeshFilter.h"

namespace engine {

bool NavMeshSource::CollectTriangles(std::vector<float>& vertices, std::vector<int>& triangles) const {
  const glm::mat4& toWorld = transform().localToWorldMatrix();
  if (shape_ == NavSourceShape::Box) {
    navgeom::AppendBox(toWorld, center_, size_, vertices, triangles);
    return true;
  }
  const MeshFilter* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
  if (!mesh || mesh->positions.empty()) {
    Log::Warning("NavMeshSource on '" + std::string(name()) + "' has no MeshFilter mesh; skipped");
    return false;
  }
  const int base = static_cast<int>(vertices.size() / 3);
  for (const glm::vec3& p : mesh->positions) {
    const glm::vec3 w(toWorld * glm::vec4(p, 1.0f));
    vertices.insert(vertices.end(), {w.x, w.y, w.z});
  }
  // Our meshes wind counter-clockwise seen from outside in a left-handed space, so their
  // right-handed normal points inwards: swap two corners, unless a mirroring scale already did.
  const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
  const std::size_t count = mesh->positions.size();
  for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    const std::uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
    if (a >= count || b >= count || c >= count) continue;  // a broken index would read past the vertices
    const int ia = base + static_cast<int>(a), ib = base + static_cast<int>(b), ic = base + static_cast<int>(c);
    if (mirrored) triangles.insert(triangles.end(), {ia, ib, ic});
    else triangles.insert(triangles.end(), {ia, ic, ib});
  }
  return true;
}

}  // namespace engine
