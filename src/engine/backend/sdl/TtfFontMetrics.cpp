// SDL_ttf metrics.
#include "engine/backend/sdl/TtfFontMetrics.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL_ttf.h>

#include "engine/backend/sdl/TtfFontCache.h"

namespace engine::sdl {
namespace {

// Measures text width, line height and ascent by taking a face at the nearest whole pixel size and
// scaling its integer metrics to the exact size. FaceFor makes that choice for the three methods,
// and a null face in its result makes them return 0.
struct Sized {
  TTF_Font* face = nullptr;
  float scale = 0;  // exact size / size of the face
};

Sized FaceFor(TtfFontCache& fonts, float size) {
  // Written as a negation so that NaN fails too; infinity is caught separately, before it reaches
  // lround.
  if (!(size > 0) || !std::isfinite(size)) return {};
  const int px = std::clamp(static_cast<int>(std::lround(size)), 1, TtfFontCache::kMaxPixelSize);
  TTF_Font* face = fonts.At(px);
  if (!face) return {};
  // Size 12.5 uses the 13 px face with scale 12.5 / 13, about 0.96; size 300 uses the 256 px face
  // with scale about 1.17.
  return {face, size / static_cast<float>(px)};
}

}  // namespace

TtfFontMetrics::TtfFontMetrics(std::shared_ptr<TtfFontCache> fonts) : fonts_(std::move(fonts)) {}

float TtfFontMetrics::MeasureWidth(std::string_view utf8, float size) const {
  if (utf8.empty() || !fonts_) return 0;
  Sized s = FaceFor(*fonts_, size);
  if (!s.face) return 0;
  const std::string text(utf8);  // SDL_ttf wants a terminated string
  int w = 0, h = 0;
  if (TTF_SizeUTF8(s.face, text.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w) * s.scale;
}

float TtfFontMetrics::LineHeight(float size) const {
  if (!fonts_) return 0;
  Sized s = FaceFor(*fonts_, size);
  return s.face ? static_cast<float>(TTF_FontLineSkip(s.face)) * s.scale : 0;
}

float TtfFontMetrics::Ascent(float size) const {
  if (!fonts_) return 0;
  Sized s = FaceFor(*fonts_, size);
  return s.face ? static_cast<float>(TTF_FontAscent(s.face)) * s.scale : 0;
}

}  // namespace engine::sdl
