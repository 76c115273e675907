// Headless main loop.
#include "engine/backend/headless/HeadlessBackend.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace engine {

HeadlessBackend::Result HeadlessBackend::Run(const Settings& settings) {
  Engine& engine = Engine::Instance();
  const double start = Time::unscaledTimeAsDouble();
  const double startScaled = Time::timeAsDouble();
  Result result;
  // Compare against the frame count needed rather than summed floats, so 600 s at 1/60 s is
  // exactly 36,000 frames.
  const auto wanted = static_cast<std::int64_t>(settings.seconds / settings.frameSeconds + 0.5);
  while (result.frames < wanted && result.frames < settings.maxFrames) {
    engine.Frame(settings.frameSeconds);
    ++result.frames;
  }
  engine.Quit();
  result.unscaledSeconds = Time::unscaledTimeAsDouble() - start;
  result.scaledSeconds = Time::timeAsDouble() - startScaled;
  return result;
}

}  // namespace engine
