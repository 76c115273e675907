// Colour glyphs to images with SDL_ttf.
#include "engine/backend/sdl/TtfGlyphRasterizer.h"

#include <cstring>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/backend/sdl/TtfFontCache.h"
#include "engine/core/Log.h"

namespace engine::sdl {

// Renders one codepoint at the icon font's fixed size and copies the result, colours included,
// into an Image. A null cache, a face that will not open, codepoint 0 or a glyph the font lacks
// each give an empty image.
TtfGlyphRasterizer::TtfGlyphRasterizer(std::shared_ptr<TtfFontCache> fonts) : fonts_(std::move(fonts)) {}

Image TtfGlyphRasterizer::RenderGlyph(char32_t codepoint) {
  TTF_Font* face = fonts_ ? fonts_->At(kIconFontPixelSize) : nullptr;
  if (!face || codepoint == 0) return {};
  const auto cp = static_cast<Uint32>(codepoint);
  // Asked first because SDL_ttf may otherwise draw the font's missing-glyph shape instead of
  // failing.
  if (!TTF_GlyphIsProvided32(face, cp)) return {};
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, cp, SDL_Color{255, 255, 255, 255});
  if (!rendered) return {};
  // ABGR8888 is R, G, B, A in memory on every byte order: the Image's layout.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) {
    Log::Warning(std::string("TtfGlyphRasterizer: surface conversion failed: ") + SDL_GetError());
    return {};
  }
  Image out(rgba->w, rgba->h);
  if (SDL_LockSurface(rgba) == 0) {
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
      // Copied row by row because the surface's pitch may include padding, while the image's rows
      // follow each other directly.
      std::memcpy(&out.pixels[static_cast<std::size_t>(y) * rgba->w * 4], row, static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace engine::sdl
