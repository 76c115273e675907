// Size and density of the screen the game draws to; set by the backend.
#pragma once

namespace engine {

/// Pixel size of the drawable area. Headless defaults to 720×1280 at 320 dpi, so layout and
/// camera maths behave as on a portrait phone.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  /// Called by backends when the window opens or is resized.
  static void SetSize(int width, int height, float dpi);
  /// Back to 720×1280 at 320 dpi.
  static void Reset();
};

}  // namespace engine
