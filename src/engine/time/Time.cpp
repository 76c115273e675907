// Frame clocks implementation.
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Keeps one process-wide set of frame clocks, without locking. BeginFrame caps the raw time,
// scales it and adds it to the totals. BeginFixedStep and EndFixedStep bracket a physics step,
// during which deltaTime and time report the fixed values instead of the frame's.
struct TimeState {
  double delta = 0, unscaledDelta = 0;
  double time = 0, unscaledTime = 0, realtime = 0;
  double fixedTime = 0;
  double timeScale = 1;
  double fixedDelta = 0.02;
  double maxDelta = 1.0 / 3.0;
  std::int64_t frame = 0;
  bool inFixed = false;
};

TimeState& S() {
  static TimeState s;
  return s;
}

}  // namespace

float Time::deltaTime() { return static_cast<float>(S().inFixed ? S().fixedDelta : S().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(S().unscaledDelta); }
float Time::timeScale() { return static_cast<float>(S().timeScale); }

void Time::SetTimeScale(float scale) {
  // Written as a negated test so that NaN, which fails every comparison, is refused too.
  if (!(scale >= 0) || !std::isfinite(scale)) {
    Log::Warning("Time::SetTimeScale: refused a negative or non-finite scale");
    return;
  }
  S().timeScale = scale;
}

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return S().inFixed ? S().fixedTime : S().time; }
float Time::unscaledTime() { return static_cast<float>(S().unscaledTime); }
double Time::unscaledTimeAsDouble() { return S().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(S().realtime); }
double Time::realtimeAsDouble() { return S().realtime; }
std::int64_t Time::frameCount() { return S().frame; }
float Time::fixedDeltaTime() { return static_cast<float>(S().fixedDelta); }

void Time::SetFixedDeltaTime(float seconds) {
  if (!(seconds > 0.0001f)) {
    Log::Warning("Time::SetFixedDeltaTime: refused a step of 0.0001 s or less");
    return;
  }
  S().fixedDelta = seconds;
}

float Time::fixedTime() { return static_cast<float>(S().fixedTime); }
float Time::maximumDeltaTime() { return static_cast<float>(S().maxDelta); }
bool Time::inFixedTimeStep() { return S().inFixed; }

void Time::BeginFrame(double rawSeconds) {
  TimeState& s = S();
  // A bad measurement counts as a frame of zero length; the frame number still rises.
  if (!(rawSeconds >= 0) || !std::isfinite(rawSeconds)) rawSeconds = 0;
  s.frame += 1;
  s.realtime += rawSeconds;
  // The cap comes before scaling: 2 s raw at scale 0.5 adds 2 to realtime, about 0.333 to
  // unscaledTime and 0.167 to time.
  s.unscaledDelta = std::min(rawSeconds, s.maxDelta);
  s.delta = s.unscaledDelta * s.timeScale;
  s.unscaledTime += s.unscaledDelta;
  s.time += s.delta;
}

void Time::BeginFixedStep(double fixedTime) {
  S().fixedTime = fixedTime;
  S().inFixed = true;
}

// The fixedTime value is kept, so fixedTime() still reports the last step between steps.
void Time::EndFixedStep() { S().inFixed = false; }

void Time::Reset() { S() = TimeState{}; }

}  // namespace engine
