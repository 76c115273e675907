// Font metrics of the game font measured with SDL_ttf, so layout matches what the window draws.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/GraphicsDevice.h"

namespace engine::sdl {

class TtfFontCache;

/// Measures at the rounded pixel size the backend rasterises at, then scales to the exact size
/// asked, so fractional sizes still grow smoothly. Sizes at or below zero measure 0.
class TtfFontMetrics : public FontMetrics {
 public:
  /// `fonts` must not be null.
  explicit TtfFontMetrics(std::shared_ptr<TtfFontCache> fonts);

  float MeasureWidth(std::string_view utf8, float size) const override;
  float LineHeight(float size) const override;
  float Ascent(float size) const override;

 private:
  std::shared_ptr<TtfFontCache> fonts_;
};

}  // namespace engine::sdl
