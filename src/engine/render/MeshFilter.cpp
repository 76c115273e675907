// Mesh holder.
#include "engine/render/MeshFilter.h"

namespace engine {

// Holds a shared mesh until mesh() is called, then swaps in a private copy for editing.
void MeshFilter::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  own_.reset();
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (!mesh_) return nullptr;
  if (!own_ || own_ != mesh_) {
    own_ = std::make_shared<Mesh>(*mesh_);
    // The copied bookkeeping describes the source mesh's upload, so the copy starts without any.
    own_->backendId = 0;
    own_->backendVersion = 0;
    mesh_ = own_;
  }
  return own_;
}

}  // namespace engine
