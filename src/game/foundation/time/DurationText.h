// Short remaining-time texts of countdowns ("1d 02h", "45m 05s", "02h 07m 09s").
#pragma once

#include <string>

#include "engine/time/TimeSpan.h"

namespace game {

/// Countdown texts shared by timers and the screens that show them.
class DurationText {
 public:
  DurationText() = delete;

  /// Writes `duration` with at most `maxParams` units; components are two-digit, days unpadded, and
  /// the sign is dropped (a negative span shows the components of its absolute value).
  /// 3: "{d}d {hh}h {mm}m" from one whole day on, else "{hh}h {mm}m {ss}s".
  /// 2: "{d}d {hh}h" from one whole day on, else "{mm}m {ss}s" below one hour, else "{hh}h {mm}m".
  /// Any other count: "{hh}h {mm}m {ss}s".
  static std::string ParseTimeSpan(engine::TimeSpan duration, int maxParams = 3);
};

}  // namespace game
