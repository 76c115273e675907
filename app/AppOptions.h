// Command-line options of the tovrenvale executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlWindow.h"

namespace app {

struct AppOptions {
  bool headless = false;
  /// Seconds of game time to run; absent means until the window closes.
  std::optional<double> seconds;
  std::optional<std::string> dataDir;
  std::optional<std::string> screenshot;
  /// First scene to open instead of the loading scene (developer fixtures such as "UiShowcase").
  std::optional<std::string> scene;
  /// A scripted one-finger drag in screen pixels (origin bottom-left): x0, y0, x1, y1. It runs
  /// over the 2 s that end 1.5 s before --seconds, so a screenshot shows where it left the view.
  /// The same point twice is a tap instead.
  std::optional<std::vector<float>> drag;
  /// The OpenGL flavour of the window: 3.3 core with an ES 3.0 fallback, or one of them only.
  engine::sdl::GlContextChoice gl = engine::sdl::GlContextChoice::Auto;
  /// Every frame advances the game by exactly 1/60 s and the game's random draws start from one
  /// fixed seed, so two runs draw the same frames.
  bool fixedStep = false;
  bool help = false;
};

/// Parses argv; on failure returns nothing and sets `error` to a one-line reason.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
/// The usage text printed for --help and after a bad flag.
const char* UsageText();

}  // namespace app
