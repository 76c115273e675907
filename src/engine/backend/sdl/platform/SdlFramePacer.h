// Caps the main loop at Device::TargetFrameRate by sleeping out the rest of each frame.
#pragma once

#include <cstdint>

namespace engine {

/// The SDL main loop calls WaitForFrameEnd once per frame, after presenting. With vsync on, the
/// lower of the two rates wins. A rate of -1 (the default) never waits.
class SdlFramePacer {
 public:
  /// Sleeps until 1 / TargetFrameRate seconds have passed since the previous call; a frame that
  /// ran late restarts the schedule instead of hurrying the next frames.
  void WaitForFrameEnd();

 private:
  std::uint64_t last_ = 0;  // performance-counter value of the previous frame end
};

}  // namespace engine
