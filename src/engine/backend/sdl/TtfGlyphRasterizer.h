// Draws colour glyphs of the icon font (Noto Color Emoji) with SDL_ttf, for GlyphIcons.
#pragma once

#include <memory>
#include <string>

#include "engine/render/GlyphIcons.h"

namespace engine::sdl {

class TtfFontCache;

/// Where Debian's fonts-noto-color-emoji puts the icon font.
inline constexpr const char* kDefaultIconFontPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
/// The icon font's only bitmap size: SDL_ttf draws its colour bitmaps at this size and no other.
inline constexpr int kIconFontPixelSize = 109;

/// Renders with TTF_RenderGlyph32_Blended, which draws a colour font's bitmap glyphs in colour
/// (a 136×128 image at the font's 109 px size). Main thread only.
class TtfGlyphRasterizer : public GlyphRasterizer {
 public:
  /// `fonts` must be the icon font's cache, not null.
  explicit TtfGlyphRasterizer(std::shared_ptr<TtfFontCache> fonts);

  /// The glyph in straight RGBA; empty when the font does not provide `codepoint`.
  Image RenderGlyph(char32_t codepoint) override;

 private:
  std::shared_ptr<TtfFontCache> fonts_;
};

}  // namespace engine::sdl
