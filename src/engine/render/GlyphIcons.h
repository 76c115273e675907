// Colour icons drawn from an icon font's glyphs under stable names ("Icons/Coin"), made once and cached.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws single glyphs of the icon font in the font's own colours. The SDL backend installs one
/// (Noto Color Emoji through SDL_ttf); headless runs have none.
class GlyphRasterizer {
 public:
  virtual ~GlyphRasterizer() = default;
  /// The glyph of `codepoint` in straight RGBA on a transparent background, at the font's own
  /// size; an empty image when the font has no glyph for it.
  virtual Image RenderGlyph(char32_t codepoint) = 0;

  /// The installed rasteriser, or null.
  static std::shared_ptr<GlyphRasterizer> Current();
  /// Installs (or with null removes) the rasteriser.
  static void Install(std::shared_ptr<GlyphRasterizer> rasterizer);
};

/// Named colour icons. The game defines its icon set once (a name and the code point of its
/// picture); `Get` makes an icon on first use: the glyph's visible part fitted, centred and with
/// its aspect kept, into a kSize square sprite (100 pixels per unit, pivot in the centre, mipmapped
/// so it stays clean at 40 px). Icons are drawn untinted: give their renderer a white colour.
/// Without a glyph rasteriser (headless) an icon has the same name and size but no pixels; when
/// the rasteriser is missing but the text font is there, or the font lacks the glyph, it shows the
/// name's first letter on a rounded tile and logs once. An icon made before a rasteriser was
/// installed gains its picture on the next Get (its texture's pixels are replaced, the sprite stays
/// the same instance). Main thread only.
class GlyphIcons {
 public:
  /// Side of every icon, in pixels.
  static constexpr int kSize = 128;
  /// Transparent border kept inside the square, in pixels on each side.
  static constexpr int kMargin = 4;

  /// How an icon is drawn: in the glyph's colours, or greyed out (its luminance, lightened), for
  /// the "not available" face of a badge that otherwise shows in colour.
  enum class Style { Colour, Greyed };

  /// Defines (or redefines) icon `name` as the glyph of `codepoint`. A redefined icon that was
  /// already made keeps its sprite instance and gets the new picture on the next Get.
  static void Define(std::string_view name, char32_t codepoint, Style style = Style::Colour);
  /// Whether `name` is defined.
  static bool IsDefined(std::string_view name);
  /// The code point `name` stands for; 0 when undefined.
  static char32_t CodepointOf(std::string_view name);
  /// Every defined name, in name order.
  static std::vector<std::string> DefinedNames();

  /// The icon `name`; the same instance on every call. Null when `name` is undefined.
  static std::shared_ptr<const Sprite> Get(std::string_view name);
  /// Whether the icon `name` carries its glyph's own pixels (false when undefined, when not made
  /// yet, headless, or drawn as the letter fallback).
  static bool HasGlyphPixels(std::string_view name);

  /// Fits the visible part (alpha > 0) of `source` into a `size` square, centred, scaled down by
  /// area averaging (never up) so it fills at most size - 2 * margin; the colour of fully clear
  /// texels is bled in from their neighbours so filtering never darkens the edges. An empty source
  /// or one with nothing visible gives a clear square.
  static Image FitToSquare(const Image& source, int size, int margin);

  /// Forgets every made icon (definitions stay; sprites already handed out stay valid).
  static void ClearCache();
  /// Forgets every definition and every made icon (for tests).
  static void Reset();
};

}  // namespace engine
