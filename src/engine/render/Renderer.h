// Base of everything drawn in the world: materials, property block, sorting and mask use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

/// How a renderer reacts to sprite masks.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// The camera a pass is built for, as renderers need it (billboards, sort distances).
struct RenderView {
  glm::vec3 position{0, 0, 0};
  glm::vec3 forward{0, 0, 1};
  glm::vec3 right{1, 0, 0};
  glm::vec3 up{0, 1, 0};
  bool orthographic = true;

  /// Sorting distance of a world point: along the view axis for orthographic views, straight
  /// line from the eye for perspective ones. Larger draws earlier.
  float SortDistance(const glm::vec3& point) const;
  /// Unit vector across a line running along `direction` at `point`, facing the camera.
  glm::vec3 AcrossLine(const glm::vec3& point, const glm::vec3& direction) const;
};

/// What one renderer adds to one camera's pass.
struct RenderOutput {
  struct Opaque {
    int queue = Material::kGeometryQueue;
    MeshCommand command;
  };
  /// Depth-tested meshes drawn first, by queue.
  std::vector<Opaque> opaque;
  /// Blended draws, sorted with every other renderer's by layer, order and distance.
  std::vector<DrawCommand> transparent;
};

/// Materials: `sharedMaterials()` are shared with every renderer given the same ones; the first
/// call to `material()` (or `materials()`) replaces them by copies owned by this renderer, so
/// later changes reach this renderer only. A property block overrides named properties without
/// touching any material.
class Renderer : public Component {
 public:
  // ---- materials
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  /// The first material, or null.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// This renderer's own first material: copied from the shared one on first use. Null when
  /// the renderer has no material (logged once per renderer).
  std::shared_ptr<Material> material();
  /// Uses `material` as this renderer's own first material (no copy is made of it).
  void SetMaterial(std::shared_ptr<Material> material);
  /// Every material made this renderer's own (see material()).
  std::vector<std::shared_ptr<Material>> materials();

  // ---- property block
  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  bool HasPropertyBlock() const { return !block_.isEmpty(); }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }

  // ---- sorting
  int sortingLayerID() const { return sortingLayer_; }
  /// Unknown ids log once and draw as Default.
  void SetSortingLayerID(int id);
  const std::string& sortingLayerName() const;
  /// Unknown names log once and map to "Default".
  void SetSortingLayerName(std::string_view name);
  /// Order within the sorting layer; higher draws later (on top). Default 0.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// Default None.
  SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
  void SetMaskInteraction(SpriteMaskInteraction interaction) { maskInteraction_ = interaction; }

  /// Enabled renderers on active objects, in the order they were enabled. Valid for the call only.
  static std::vector<Renderer*> ActiveRenderers();

  /// Adds this renderer's draws for one camera (the pipeline calls it).
  virtual void BuildCommands(const RenderView& view, RenderOutput& out) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // per material: already this renderer's own copy
  MaterialPropertyBlock block_;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
  bool warnedNoMaterial_ = false;
};

}  // namespace engine
