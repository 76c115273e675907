// Installs the real game-font metrics for layout; works without a window.
#pragma once

#include <string>

namespace engine::sdl {

/// Opens the game font with SDL_ttf (no video needed) and installs TtfFontMetrics through
/// FontMetrics::Install and TtfFontRasterizer through FontRasterizer::Install. An empty path
/// means kDefaultFontPath. Logs one line and leaves the approximate metrics in place when the
/// font file or SDL_ttf is missing. Returns whether real metrics are installed. Safe to call
/// more than once; later calls replace the metrics with a fresh instance.
bool InstallFontServices(const std::string& fontPath = "");

/// Opens the colour icon font and installs TtfGlyphRasterizer through GlyphRasterizer::Install, so
/// GlyphIcons draw their glyphs. An empty path means kDefaultIconFontPath. Logs one line and
/// installs nothing when the file or SDL_ttf is missing. Returns whether it is installed.
bool InstallIconFont(const std::string& iconFontPath = "");

}  // namespace engine::sdl
