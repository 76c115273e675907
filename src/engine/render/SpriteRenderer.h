// Draws a sprite in the world, tinted, flipped, simple or nine-sliced, sorted by layer and order.
#pragma once

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

/// Draws one TriangleCommand with the sprite's texture, alpha-blended, in the sorted part of
/// the pass. A material, when given, tints the sprite too (its colour times the sprite colour).
class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  /// Null draws nothing.
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Tint, multiplied with the texture. Default white.
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }
  /// Default Simple.
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
  /// World size of a sliced sprite; the sprite's own size until set (and always when simple).
  glm::vec2 size() const;
  void SetSize(glm::vec2 size) { size_ = size; }

  void BuildCommands(const RenderView& view, RenderOutput& out) const override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  std::optional<glm::vec2> size_;
};

}  // namespace engine
