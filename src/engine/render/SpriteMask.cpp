// Sprite mask ranges and stencil shape.
#include "engine/render/SpriteMask.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

// Decides which renderers a mask reaches and emits its sprite as a stencil-writing command. Bounds
// compare as (layer, order) pairs, layer first: with back (0, 5) and front (1, 2), order 5 in
// layer 0 is outside, while order 6 there and order 2 in layer 1 are inside.
bool SpriteMask::Affects(int sortingLayerId, int sortingOrder) const {
  if (!customRange_) return true;
  const std::pair<int, int> at{SortingLayers::OrderOf(sortingLayerId), sortingOrder};
  const std::pair<int, int> back{SortingLayers::OrderOf(backLayer_), backOrder_};
  const std::pair<int, int> front{SortingLayers::OrderOf(frontLayer_), frontOrder_};
  return back < at && at <= front;
}

bool SpriteMask::SameRange(const SpriteMask& other) const {
  if (customRange_ != other.customRange_) return false;
  // Bounds are ignored while no custom range is active, so leftover values must not tell two masks
  // apart.
  if (!customRange_) return true;
  return SortingLayers::OrderOf(frontLayer_) == SortingLayers::OrderOf(other.frontLayer_) &&
         frontOrder_ == other.frontOrder_ &&
         SortingLayers::OrderOf(backLayer_) == SortingLayers::OrderOf(other.backLayer_) &&
         backOrder_ == other.backOrder_;
}

void SpriteMask::BuildCommands(const RenderView& /*view*/, RenderOutput& out) const {
  if (!sprite_) return;
  TriangleCommand cmd;
  cmd.texture = sprite_->texture;
  cmd.state.stencil = StencilMode::WriteMask;
  // With the test off, nearer geometry in the depth buffer cannot cut holes in the mask.
  cmd.state.depthTest = false;
  cmd.state.depthWrite = false;
  SpriteGeometry geometry;
  geometry.sprite = sprite_.get();
  geometry.model = transform().localToWorldMatrix();
  geometry.AppendTo(cmd);
  out.transparent.emplace_back(std::move(cmd));
}

}  // namespace engine
