// Mesh draw commands.
#include "engine/render/MeshRenderer.h"

#include <variant>

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<const Mesh> MeshRenderer::mesh() const {
  if (const MeshFilter* filter = GetComponent<MeshFilter>()) {
    if (filter->sharedMesh()) return filter->sharedMesh();
  }
  return mesh_;
}

const MeshFilter* MeshRenderer::Filter() const {
  const std::uint32_t version = gameObject().componentsVersion();
  if (!filterKnown_ || filterVersion_ != version) {
    filter_ = GetComponent<MeshFilter>();
    filterVersion_ = version;
    filterKnown_ = true;
  }
  return filter_;
}

void MeshRenderer::BuildCommands(const RenderView& /*view*/, RenderOutput& out) const {
  // The same choice as mesh(), by reference: no count changes for a mesh that is only looked at.
  const MeshFilter* filter = Filter();
  const std::shared_ptr<const Mesh>& drawn = filter && filter->sharedMesh() ? filter->sharedMesh() : mesh_;
  if (!drawn || drawn->indices.empty()) return;
  const glm::mat4& model = transform().localToWorldMatrix();
  for (const auto& material : sharedMaterials()) {
    // Each command is made where it goes rather than moved there: every renderer in the town adds one
    // a frame.
    const bool transparent = material && material->isTransparent();
    MeshCommand* cmd;
    if (transparent) {
      cmd = &std::get<MeshCommand>(out.transparent.emplace_back(std::in_place_type<MeshCommand>));
    } else {
      RenderOutput::Opaque& opaque = out.opaque.emplace_back();
      opaque.queue = material ? material->renderQueue() : Material::kGeometryQueue;
      cmd = &opaque.command;
    }
    cmd->mesh = drawn;
    cmd->model = model;
    if (material) {
      cmd->color = propertyBlock().ResolveColor("_Color", *material);
      cmd->texture = material->mainTexture();
      cmd->lit = material->lit();
    } else {
      cmd->color = propertyBlock().FindColor("_Color").value_or(Color::White());
    }
    if (transparent) {
      cmd->state.blend = material->blendMode();
      cmd->state.depthWrite = false;
    } else {
      cmd->state.blend = BlendMode::Opaque;
    }
  }
}

}  // namespace engine
