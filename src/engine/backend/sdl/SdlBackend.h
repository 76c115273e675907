// The windowed main loop: events in, real frame time to the engine, frames out, screenshots.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/SdlInputTranslator.h"
#include "engine/backend/sdl/SdlWindow.h"

namespace engine {
class GraphicsDevice;
}

namespace engine::sdl {

/// Runs engine::Engine frames in a window until it closes or `seconds` of unscaled game time
/// have passed. Minimising (or the app going to the background) pauses the engine and stops
/// frames until the window comes back.
class SdlBackend {
 public:
  struct Settings {
    SdlWindow::Settings window;
    /// Unscaled game seconds to run; absent = until the window closes.
    std::optional<double> seconds;
    /// PNG of the last frame, written when the run ends.
    std::optional<std::string> screenshot;
    /// Game seconds every frame advances by, whatever the real time took; absent = the real time.
    /// Two runs with a step draw the same frames (screenshots that can be compared).
    std::optional<double> fixedFrameSeconds;
    /// Frame cap used when vsync does not throttle (virtual displays); 0 = none.
    int maxFramesPerSecond = 60;
    /// Where input goes (engine::Input::Feed).
    InputSink input;
    /// Called with the window's device once it opens and with null just before it closes
    /// (RenderPipeline::SetDevice).
    std::function<void(std::shared_ptr<GraphicsDevice>)> onDevice;
  };

  enum class Status { Finished, NoDisplay, WindowFailed, ScreenshotFailed };

  struct Result {
    Status status = Status::Finished;
    /// One line for the user when status is not Finished.
    std::string message;
    std::int64_t frames = 0;
    /// Unscaled game time that passed.
    double seconds = 0;
    /// Mean real time per frame, in milliseconds.
    double averageFrameMs = 0;
    /// GL_VERSION of the window's context (empty when no window opened).
    std::string glVersion;
  };

  /// Opens the window, runs the loop, raises the engine's quit step, closes the window.
  static Result Run(const Settings& settings);
};

}  // namespace engine::sdl
