// What a graphics backend does with a frame's draw list, and the font metrics it serves.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

/// Metrics of the game font (DejaVu Sans) at a pixel size, for text layout.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  /// Horizontal advance of one UTF-8 string (one line, no wrapping), in pixels at `size`.
  virtual float MeasureWidth(std::string_view utf8, float size) const = 0;
  /// Distance between baselines of two lines, in pixels at `size`.
  virtual float LineHeight(float size) const = 0;
  /// Height above the baseline, in pixels at `size`.
  virtual float Ascent(float size) const = 0;

  /// The installed metrics (the real font once a backend has loaded it; else an approximation).
  static const FontMetrics& Current();
  static void Install(std::shared_ptr<const FontMetrics> metrics);
  /// The installed metrics as a shared pointer (to put back after a test swapped them).
  static std::shared_ptr<const FontMetrics> CurrentShared();
};

/// Rasterises text of the game font into an image, for generated art (icons with a letter).
/// The SDL backend installs one; without it generated icons carry their shape only.
class FontRasterizer {
 public:
  virtual ~FontRasterizer() = default;
  /// One line of text in `color` on a transparent background, tightly sized to the text
  /// (height about the font's line height at `pixelSize`). Empty image when it cannot.
  virtual Image RenderText(std::string_view utf8, float pixelSize, Color color) = 0;

  /// The installed rasteriser, or null (headless runs without the font).
  static std::shared_ptr<FontRasterizer> Current();
  /// Installs (or with null removes) the rasteriser.
  static void Install(std::shared_ptr<FontRasterizer> rasterizer);
};

/// A backend that draws. Headless installs none; the SDL backend installs its OpenGL device.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;
  /// Draws the frame and presents it.
  virtual void Render(const DrawList& frame) = 0;
  /// Reads back the last presented frame (for screenshots); false when it cannot.
  virtual bool ReadPixels(Image& out) = 0;
};

}  // namespace engine
