// Draws the MeshFilter's mesh on the same object with each of the renderer's materials.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

/// Each material draws the whole mesh once (meshes have no sub-meshes). Opaque materials
/// (render queue below Material::kTransparentQueue) draw depth-tested before everything else;
/// transparent ones sort with sprites by sorting layer, order and distance. A property block's
/// "_Color" replaces the material colour.
class MeshRenderer : public Renderer {
 public:
  /// The mesh drawn: the MeshFilter's on this object, else the one given here.
  std::shared_ptr<const Mesh> mesh() const;
  /// For renderers without a MeshFilter.
  void SetMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

  void BuildCommands(const RenderView& view, RenderOutput& out) const override;

 private:
  /// The MeshFilter on this object, or null; looked up again only once the object's components change.
  const MeshFilter* Filter() const;

  std::shared_ptr<const Mesh> mesh_;
  mutable const MeshFilter* filter_ = nullptr;
  mutable std::uint32_t filterVersion_ = 0;
  mutable bool filterKnown_ = false;
};

}  // namespace engine
