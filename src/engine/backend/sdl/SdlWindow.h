// The game window: SDL video, an OpenGL 3.3 core or OpenGL ES 3.0 context and the device that draws into it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine::sdl {

class GlGraphicsDevice;

/// Which OpenGL flavour the window asks for. Phones only have OpenGL ES 3; desktops run the
/// same shaders on a 3.3 core context.
enum class GlContextChoice {
  /// OpenGL 3.3 core, and OpenGL ES 3.0 when the driver offers no core context.
  Auto,
  /// OpenGL 3.3 core only.
  Core,
  /// OpenGL ES 3.0 only (the phone path, also on a desktop driver).
  Es,
};

/// The command-line name of a choice ("auto", "core", "es") and back; false for other text.
const char* GlContextChoiceName(GlContextChoice choice);
bool ParseGlContextChoice(const std::string& text, GlContextChoice& out);

/// Owns the window, its GL context and the GL device, and keeps engine::Screen at the drawable
/// size. The first window starts SDL video for the rest of the process. The device is shut down before the context
/// goes, so a pipeline still holding it afterwards holds a harmless no-op device.
class SdlWindow {
 public:
  struct Settings {
    std::string title = "Tovrenvale";
    /// Window size in window units; shrunk (keeping the portrait shape) to fit the display.
    int width = 720;
    int height = 1280;
    bool hidden = false;
    bool resizable = true;
    bool vsync = true;
    /// TrueType file for text drawing; empty = the DejaVu Sans system font.
    std::string fontPath;
    GlContextChoice context = GlContextChoice::Auto;
  };

  /// Whether a display is reachable: DISPLAY or WAYLAND_DISPLAY set, or SDL_VIDEODRIVER chosen
  /// explicitly. Sets `reason` when not.
  static bool DisplayAvailable(std::string* reason = nullptr);
  /// Opens the window; null with `error` set (one line, no crash) without a display or without
  /// a context of the chosen flavour.
  static std::unique_ptr<SdlWindow> Open(const Settings& settings, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  /// The GL device of this window (shared so a render pipeline can hold it).
  const std::shared_ptr<GlGraphicsDevice>& device() const { return device_; }
  /// Re-reads window and drawable sizes and hands the drawable size and a dpi estimate to
  /// engine::Screen. Called on open and on every resize.
  void RefreshSize();
  glm::ivec2 windowSize() const { return windowSize_; }
  glm::ivec2 drawableSize() const { return drawableSize_; }
  /// Estimated pixels per inch of the drawable (96 × pixel scale when the display does not say).
  float dpi() const { return dpi_; }
  /// SDL's id of the window, to tell its events from those of windows already closed.
  std::uint32_t id() const { return id_; }

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  std::uint32_t id_ = 0;
  void* context_ = nullptr;  // SDL_GLContext
  std::shared_ptr<GlGraphicsDevice> device_;
  glm::ivec2 windowSize_{0, 0};
  glm::ivec2 drawableSize_{0, 0};
  float dpi_ = 96.0f;
};

}  // namespace engine::sdl
