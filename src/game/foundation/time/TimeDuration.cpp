// Editor-set span of whole hours, minutes and seconds.
#include "game/foundation/time/TimeDuration.h"

#include "engine/assets/JsonRead.h"
#include "engine/text/Format.h"

namespace game {

// Turns three independent fields into seconds, a TimeSpan, display text or a shifted date. The
// text prints the fields as they stand, so 90 minutes with no hours reads "90m 0s".
double TimeDuration::GetTotalSeconds() const {
  return static_cast<double>(hours) * 3600.0 + static_cast<double>(minutes) * 60.0 + static_cast<double>(seconds);
}

engine::TimeSpan TimeDuration::GetTotalTimeSpan() const { return engine::TimeSpan(hours, minutes, seconds); }

std::string TimeDuration::GetTimeDurationString(std::string_view stringFormat) const {
  if (stringFormat.empty()) {
    // Seconds are left out once hours are set: 1 hour, 5 minutes and 30 seconds reads "1h 5m".
    // Here {0} is minutes, while a caller's format gets seconds as {0}.
    if (hours != 0) return engine::Format("{1}h {0}m", minutes, hours);
    if (minutes == 0) return engine::Format("{0}s", seconds);
    return engine::Format("{1}m {0}s", seconds, minutes);
  }
  return engine::Format(stringFormat, seconds, minutes, hours);
}

engine::DateTime TimeDuration::AddTo(engine::DateTime moment) const {
  return moment.AddHours(hours).AddMinutes(minutes).AddSeconds(seconds);
}

void Read(const nlohmann::json& j, TimeDuration& out, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "hours", out.hours, ctx);
  engine::ReadOptional(j, "minutes", out.minutes, ctx);
  engine::ReadOptional(j, "seconds", out.seconds, ctx);
}

}  // namespace game
