// Runs the main loop without a window, as fast as it can, on a fixed frame delta.
#pragma once

#include <cstdint>

namespace engine {

/// The headless backend draws nothing and has no input device; layout and camera maths still
/// run in the engine. Frames advance by a fixed real delta so runs are reproducible.
class HeadlessBackend {
 public:
  struct Settings {
    /// Real seconds per frame. Default 1/60.
    double frameSeconds = 1.0 / 60.0;
    /// Seconds of unscaled game time to run; the run also stops after `maxFrames`.
    double seconds = 1.0;
    std::int64_t maxFrames = 100'000'000;
  };

  struct Result {
    std::int64_t frames = 0;
    double unscaledSeconds = 0;
    double scaledSeconds = 0;
    /// Wall-clock milliseconds the frames took to run: median, 99th percentile and worst, so that
    /// a hitch shows without a profiler. Zero without frames.
    double medianFrameMs = 0;
    double p99FrameMs = 0;
    double worstFrameMs = 0;
  };

  /// Runs frames until `seconds` of unscaled time have passed (unscaled, so a time scale of 0
  /// cannot make the run endless), then raises the quit step.
  static Result Run(const Settings& settings);
};

}  // namespace engine
