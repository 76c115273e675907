// Holds the mesh a MeshRenderer on the same object draws; the mesh may be swapped at run time.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  /// The mesh drawn (shared, may be null).
  const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
  /// Replaces the mesh; the renderer draws the new one from the next frame built.
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh);
  void SetMesh(std::shared_ptr<const Mesh> mesh) { SetSharedMesh(std::move(mesh)); }
  /// This filter's own editable copy of its mesh, made on first use (null when there is no
  /// mesh). Bump the mesh's `version` after editing so a backend uploads it again.
  std::shared_ptr<Mesh> mesh();

 private:
  std::shared_ptr<const Mesh> mesh_;
  std::shared_ptr<Mesh> own_;  // set when mesh_ is this filter's own copy
};

}  // namespace engine
