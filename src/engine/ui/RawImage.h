// An interface image straight from a texture, with a texture-coordinate rectangle.
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RawImage : public Graphic {
 public:
  /// Default none (a plain rectangle).
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
  /// Part of the texture shown, 0..1 with y from the bottom. Default the whole texture.
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect uv) { uvRect_ = uv; }

  void AppendDrawCommands(std::vector<DrawCommand>& out, const GraphicDrawContext& context) const override;

 private:
  std::shared_ptr<const Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine::ui
