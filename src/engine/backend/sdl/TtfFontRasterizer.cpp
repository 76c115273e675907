// Text to image with SDL_ttf.
#include "engine/backend/sdl/TtfFontRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/backend/sdl/TtfFontCache.h"
#include "engine/core/Log.h"

namespace engine::sdl {

// Draws a line of text in white with SDL_ttf and keeps only the alpha of the result as glyph
// coverage. RenderText builds on Rasterize: it takes the white image, writes the tint into RGB and
// scales the alpha, so failures there come back as an empty image that its loop leaves alone.
TtfFontRasterizer::TtfFontRasterizer(std::shared_ptr<TtfFontCache> fonts) : fonts_(std::move(fonts)) {}

Image TtfFontRasterizer::Rasterize(std::string_view utf8, float pixelSize) const {
  if (utf8.empty() || !fonts_ || !(pixelSize > 0) || !std::isfinite(pixelSize)) return {};
  const int px = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, TtfFontCache::kMaxPixelSize);
  TTF_Font* face = fonts_->At(px);
  if (!face) return {};
  const std::string text(utf8);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return {};  // e.g. only zero-width characters
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) {
    Log::Warning(std::string("TtfFontRasterizer: surface conversion failed: ") + SDL_GetError());
    return {};
  }
  Image out(argb->w, argb->h);
  if (SDL_LockSurface(argb) == 0) {
    for (int y = 0; y < argb->h; ++y) {
      // Rows are stepped by pitch, which may be larger than width times 4 because SDL can pad
      // them; the output has no such gaps.
      const auto* row = reinterpret_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch;
      for (int x = 0; x < argb->w; ++x) {
        std::uint32_t p;
        std::memcpy(&p, row + static_cast<std::size_t>(x) * 4, 4);
        const std::size_t i = (static_cast<std::size_t>(y) * argb->w + x) * 4;
        out.pixels[i] = out.pixels[i + 1] = out.pixels[i + 2] = 255;
        // ARGB8888 is defined on the packed 32-bit value, so alpha is in the top 8 bits on either
        // byte order.
        out.pixels[i + 3] = static_cast<std::uint8_t>(p >> 24);
      }
    }
    SDL_UnlockSurface(argb);
  }
  SDL_FreeSurface(argb);
  return out;
}

Image TtfFontRasterizer::RenderText(std::string_view utf8, float pixelSize, Color color) {
  Image image = Rasterize(utf8, pixelSize);
  const auto toByte = [](float v) {
    // Clamping comes before the cast so that out-of-range colours cannot wrap; 0.5 gives 127.5,
    // which rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  const std::uint8_t r = toByte(color.r), g = toByte(color.g), b = toByte(color.b);
  const float a = std::clamp(color.a, 0.0f, 1.0f);
  for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    image.pixels[i] = r;
    image.pixels[i + 1] = g;
    image.pixels[i + 2] = b;
    // Coverage 200 with a tint alpha of 0.5 becomes 100; RGB stays unscaled, so the alpha is
    // straight, not premultiplied.
    image.pixels[i + 3] = static_cast<std::uint8_t>(std::lround(image.pixels[i + 3] * a));
  }
  return image;
}

}  // namespace engine::sdl
