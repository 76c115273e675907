// Headless main loop.
#include "engine/backend/headless/HeadlessBackend.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace engine {

// Steps the engine through a fixed number of frames and reports how long they took. The frame
// count is the run length divided by the frame length, rounded, so frameSeconds must be above 0;
// maxFrames caps it. The clocks are read before the loop so the result covers this run alone, and
// Quit comes after the last frame.
HeadlessBackend::Result HeadlessBackend::Run(const Settings& settings) {
  Engine& engine = Engine::Instance();
  const double start = Time::unscaledTimeAsDouble();
  const double startScaled = Time::timeAsDouble();
  Result result;
  // Compare against the frame count needed rather than summed floats, so 600 s at 1/60 s is
  // exactly 36,000 frames.
  const auto wanted = static_cast<std::int64_t>(settings.seconds / settings.frameSeconds + 0.5);
  std::vector<double> frameMs;
  // The clamp caps the memory reserved up front at a million entries; longer runs let the vector
  // grow.
  frameMs.reserve(
      static_cast<std::size_t>(std::clamp<std::int64_t>(std::min(wanted, settings.maxFrames), 0, 1'000'000)));
  while (result.frames < wanted && result.frames < settings.maxFrames) {
    const auto begin = std::chrono::steady_clock::now();
    engine.Frame(settings.frameSeconds);
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    ++result.frames;
  }
  engine.Quit();
  if (!frameMs.empty()) {
    std::sort(frameMs.begin(), frameMs.end());
    const auto at = [&frameMs](double q) {
      // Picks the nearest rank in the sorted times. With 5 frames, 0.5 gives index 2 and 0.99
      // gives 4.46, cut to 4.
      return frameMs[std::min(frameMs.size() - 1,
                              static_cast<std::size_t>(q * static_cast<double>(frameMs.size() - 1) + 0.5))];
    };
    result.medianFrameMs = at(0.5);
    result.p99FrameMs = at(0.99);
    result.worstFrameMs = frameMs.back();
  }
  result.unscaledSeconds = Time::unscaledTimeAsDouble() - start;
  result.scaledSeconds = Time::timeAsDouble() - startScaled;
  return result;
}

}  // namespace engine
