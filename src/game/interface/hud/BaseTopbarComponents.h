// Base of the top-bar counters: lifecycle hooks and the one count routine a counter may run.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

/// Counters show an amount and count toward a new one over time. The engine's start, enable and
/// disable calls reach the three hooks; disabling also stops a running count, leaving the text as
/// it was. At most one count runs per counter: a new one replaces it.
class BaseTopbarComponents : public engine::Component {
 public:
  /// Seconds a counter takes to count to a changed amount.
  static constexpr float kCountSeconds = 0.65f;

  /// Whether a count routine is running.
  bool IsCounting() const { return countRoutine_.IsRunning(); }

  /// Whole-number text of `value` truncated toward zero ("12" for 12.9, "-3" for -3.7); a value
  /// beyond the 64-bit range or not finite shows as "0".
  static std::string WholeNumberText(double value);

 protected:
  virtual void OnStartHook() {}
  virtual void OnEnableHook() {}
  virtual void OnDisableHook() {}

  /// Replaces any running count with one that calls `showAt` with the progress clamped to 0..1,
  /// once at once and then once per frame of scaled game time, ending with exactly 1 after
  /// `animTime` seconds (at once when `animTime` is not above 0).
  void StartCount(float animTime, std::function<void(float)> showAt);
  void StopCount();

  void Start() final { OnStartHook(); }
  void OnEnable() final { OnEnableHook(); }
  void OnDisable() final {
    OnDisableHook();
    StopCount();
  }

 private:
  engine::Routine CountRoutine(float animTime, std::function<void(float)> showAt);

  engine::RoutineHandle countRoutine_;
};

}  // namespace game
