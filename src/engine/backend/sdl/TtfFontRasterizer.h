// Renders one line of text with the game font into an image of white, alpha-covered glyphs.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"

namespace engine::sdl {

class TtfFontCache;

/// The image's top row is the top of the line (the font's ascent above the baseline); its
/// height is ascent plus descent at the rounded size, as wide as the text's advance.
class TtfFontRasterizer : public FontRasterizer {
 public:
  /// `fonts` must not be null.
  explicit TtfFontRasterizer(std::shared_ptr<TtfFontCache> fonts);

  /// One line at `pixelSize` (rounded, 1..256) with white RGB everywhere and the glyph
  /// coverage in alpha, so filtering never darkens edges and a tint multiplies in; an empty
  /// image for empty text or size <= 0.
  Image Rasterize(std::string_view utf8, float pixelSize) const;
  /// Rasterize tinted by `color` (its alpha scales the coverage).
  Image RenderText(std::string_view utf8, float pixelSize, Color color) override;

 private:
  std::shared_ptr<TtfFontCache> fonts_;
};

}  // namespace engine::sdl
