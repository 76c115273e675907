// Frame clocks: scaled and unscaled deltas and totals, advanced once per frame by the main loop.
#pragma once

#include <cstdint>

namespace engine {

/// Per-frame time as game code reads it. All values are seconds unless noted.
class Time {
 public:
  /// Scaled seconds since the last frame (fixedDeltaTime inside FixedUpdate). Capped: see maximumDeltaTime.
  static float deltaTime();
  /// Unscaled seconds since the last frame, capped at maximumDeltaTime.
  static float unscaledDeltaTime();
  /// Multiplier of game time; 0 pauses scaled time. Default 1. Negative values are refused.
  static float timeScale();
  static void SetTimeScale(float scale);
  /// Scaled seconds since start (fixedTime inside FixedUpdate).
  static float time();
  /// Scaled seconds as a double, for schedulers that must not lose precision over long runs.
  static double timeAsDouble();
  /// Unscaled seconds since start, from capped deltas.
  static float unscaledTime();
  static double unscaledTimeAsDouble();
  /// Real seconds since start, uncapped (what the backend measured).
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  /// Frames started since the engine was reset; the first frame is 1.
  static std::int64_t frameCount();
  /// Scaled seconds per physics step. Default 0.02.
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  /// Scaled time of the current or last physics step.
  static float fixedTime();
  /// Largest unscaled delta one frame may count, so a resume after a pause is not counted twice. Default 0.333.
  static float maximumDeltaTime();
  /// True while FixedUpdate and fixed-step routines run.
  static bool inFixedTimeStep();

  // ---- driven by the main loop only ----
  /// Starts a new frame after `rawSeconds` of real time.
  static void BeginFrame(double rawSeconds);
  /// Enters or leaves a physics step at scaled time `fixedTime`.
  static void BeginFixedStep(double fixedTime);
  static void EndFixedStep();
  /// Back to time zero, scale 1 (engine reset and tests).
  static void Reset();
};

}  // namespace engine
