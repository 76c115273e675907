// Duration texts for timers and counters, and byte sizes.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/TimeSpan.h"

namespace game {

/// Stateless duration texts. "Whole hours" is the total hours with the fraction cut off (25 h 3 min gives 25);
/// the day, hour, minute and second components carry the duration's sign, so a negative duration is written
/// with signed two-digit numbers ("-05") except in the two- and three-digit day forms, which show "00:00".
class Extension {
 public:
  /// "hh:mm:ss" with whole hours from 60 minutes on (25 h 3 min 4 s gives "25:03:04"), else "mm:ss".
  static std::string FormateTimeSpan(engine::TimeSpan span);
  /// "DDd:HHh:MMm" from exactly 24 hours on, else as FormateTimeSpan.
  static std::string FormateTimeSpanForDays(engine::TimeSpan span);
  /// "DDd HHh MMm" above 24 hours, "HHh MMm SSs" with whole hours from 60 minutes on, else "MMm SSs".
  static std::string FormateTimeSpanWithoutColon(engine::TimeSpan span);
  /// "DDd:HHh" above 24 hours, "HHh:MMm" from 60 minutes to 24 hours, "mm:ss" below, "00:00" when negative.
  static std::string FormateTimeSpanForDaysInTwoDigit(engine::TimeSpan span);
  /// As FormateTimeSpanForDaysInTwoDigit, but "DDd:HHh:MMm" above 24 hours.
  static std::string FormateTimeSpanForDaysInThreeDigit(engine::TimeSpan span);

  /// Megabytes of `bytes`: whole kilobytes first (the remainder dropped), then divided by 1024.
  static float ConvertByteToMegaByte(std::int64_t bytes);
  /// bytes / 1024 / 1024.
  static float ConvertByteToMegaByte(float bytes);

 private:
  /// The shared hour, exact-24-hour and short branches of the two- and three-digit day forms.
  static std::string FormatBelowDays(engine::TimeSpan span);
};

}  // namespace game
