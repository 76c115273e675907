// A sprite shape written to the stencil, which masked renderers draw inside or outside of.
#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The mask draws nothing visible: its sprite becomes a TriangleCommand with
/// StencilMode::WriteMask (texels with alpha of at least 0.5 write the mask's stencilRef).
/// Renderers whose maskInteraction is VisibleInsideMask draw with InsideMask (only where the
/// stencil equals the ref), VisibleOutsideMask with OutsideMask (only where it differs).
/// Without a custom range a mask affects every masked renderer of the pass; with one, only
/// renderers whose (sorting layer, order) lies above the back bound and at or below the front
/// bound. Masks with the same range share a stencil ref (their shapes add up); a renderer in
/// reach of several ranges uses the first mask's. A VisibleInsideMask renderer that no mask
/// reaches is not drawn.
class SpriteMask : public Renderer {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Default false: the mask affects every masked renderer.
  bool isCustomRangeActive() const { return customRange_; }
  void SetCustomRangeActive(bool active) { customRange_ = active; }
  int frontSortingLayerID() const { return frontLayer_; }
  void SetFrontSortingLayerID(int id) { frontLayer_ = id; }
  int frontSortingOrder() const { return frontOrder_; }
  void SetFrontSortingOrder(int order) { frontOrder_ = order; }
  int backSortingLayerID() const { return backLayer_; }
  void SetBackSortingLayerID(int id) { backLayer_ = id; }
  int backSortingOrder() const { return backOrder_; }
  void SetBackSortingOrder(int order) { backOrder_ = order; }

  /// Whether a renderer at this sorting layer id and order is in the mask's range.
  bool Affects(int sortingLayerId, int sortingOrder) const;
  /// Masks with equal ranges share a stencil ref.
  bool SameRange(const SpriteMask& other) const;

  void BuildCommands(const RenderView& view, RenderOutput& out) const override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  bool customRange_ = false;
  int frontLayer_ = 0;
  int frontOrder_ = 0;
  int backLayer_ = 0;
  int backOrder_ = 0;
};

}  // namespace engine
