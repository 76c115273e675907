// Sprite draw commands.
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

// Turns the sprite into one transparent triangle command, tinted by the renderer's colour times
// "_Color". An explicit size counts only in sliced mode; otherwise the sprite's own size is used,
// if there is one.
glm::vec2 SpriteRenderer::size() const {
  if (drawMode_ == SpriteDrawMode::Sliced && size_) return *size_;
  return sprite_ ? sprite_->size() : size_.value_or(glm::vec2(0.0f));
}

void SpriteRenderer::BuildCommands(const RenderView& /*view*/, RenderOutput& out) const {
  if (!sprite_) return;
  TriangleCommand cmd;
  cmd.texture = sprite_->texture;
  cmd.state.depthWrite = false;
  Color tint = color_;
  // With a material, the property block resolves "_Color" against it; without one, only a colour
  // set in the block changes the tint.
  if (const auto& material = sharedMaterial()) tint = tint * propertyBlock().ResolveColor("_Color", *material);
  else if (auto c = propertyBlock().FindColor("_Color")) tint = tint * *c;
  SpriteGeometry geometry;
  geometry.sprite = sprite_.get();
  geometry.model = transform().localToWorldMatrix();
  geometry.color = tint;
  geometry.flipX = flipX_;
  geometry.flipY = flipY_;
  geometry.sliced = drawMode_ == SpriteDrawMode::Sliced;
  // AppendTo reads this only when sliced.
  geometry.size = size();
  geometry.AppendTo(cmd);
  out.transparent.emplace_back(std::move(cmd));
}

}  // namespace engine
