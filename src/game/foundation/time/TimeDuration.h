// Editor-set span of whole hours, minutes and seconds (construction times, the developer clock offset).
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace game {

/// A plain record; any field may be negative or beyond its usual range (90 minutes is fine).
struct TimeDuration {
  /// All fields 0.
  TimeDuration() = default;
  /// Note the argument order: seconds first, as the editor data lists them.
  TimeDuration(int seconds, int minutes, int hours) : hours(hours), minutes(minutes), seconds(seconds) {}

  /// hours × 3600 + minutes × 60 + seconds, computed in double so large editor values cannot overflow.
  double GetTotalSeconds() const;
  /// The same span as a TimeSpan (saturates at TimeSpan's range).
  engine::TimeSpan GetTotalTimeSpan() const;
  /// Empty format: "{1}h {0}m" (hours, minutes) when hours ≠ 0, else "{0}s" when minutes = 0, else
  /// "{1}m {0}s" (minutes, seconds). Otherwise `stringFormat` with {0} seconds, {1} minutes, {2} hours.
  std::string GetTimeDurationString(std::string_view stringFormat = {}) const;
  /// `moment` plus the hours, then the minutes, then the seconds (each step clamps at DateTime's range).
  engine::DateTime AddTo(engine::DateTime moment) const;

  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};

/// Asset reader: "hours", "minutes", "seconds", each optional (absent keeps 0).
void Read(const nlohmann::json& j, TimeDuration& out, engine::ReadContext& ctx);

}  // namespace game
