// Font service installation.
#include "engine/backend/sdl/FontServices.h"

#include <filesystem>
#include <system_error>

#include "engine/backend/sdl/TtfFontCache.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/backend/sdl/TtfFontRasterizer.h"
#include "engine/backend/sdl/TtfGlyphRasterizer.h"
#include "engine/core/Log.h"

namespace engine::sdl {

// Connects font files to the engine's text and icon services. Both functions turn an empty path
// into a default, check that the file exists, open it as a TtfFontCache and hand wrappers around
// it to the static Install calls. Each failure returns before any Install, so whatever was in
// place stays.
bool InstallIconFont(const std::string& iconFontPath) {
  const std::string path = iconFontPath.empty() ? std::string(kDefaultIconFontPath) : iconFontPath;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Log::Warning("Icon font '" + path + "' not found (Debian package fonts-noto-color-emoji); icons show letters");
    return false;
  }
  auto fonts = TtfFontCache::Open(path);
  if (!fonts) return false;  // Open logged why
  GlyphRasterizer::Install(std::make_shared<TtfGlyphRasterizer>(std::move(fonts)));
  return true;
}

bool InstallFontServices(const std::string& fontPath) {
  const std::string path = fontPath.empty() ? std::string(kDefaultFontPath) : fontPath;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Log::Warning("Font file '" + path + "' not found; text layout uses approximate metrics");
    return false;
  }
  auto fonts = TtfFontCache::Open(path);
  if (!fonts) return false;  // Open logged why
  FontMetrics::Install(std::make_shared<TtfFontMetrics>(fonts));
  // Metrics and rasterizer share one cache, so layout and drawing use the same font. Only this
  // last use may move the pointer.
  FontRasterizer::Install(std::make_shared<TtfFontRasterizer>(std::move(fonts)));
  return true;
}

}  // namespace engine::sdl
