// Duration texts for timers and counters, and byte sizes.
#include "game/foundation/util/Extension.h"

#include "engine/text/Format.h"

namespace game {

namespace {

/// Total hours without the fraction, exact for every duration (the longest has about 2.6e8 hours).
std::int64_t WholeHours(engine::TimeSpan span) { return span.Ticks() / engine::TimeSpan::kTicksPerHour; }

}  // namespace

std::string Extension::FormateTimeSpan(engine::TimeSpan span) {
  if (span.TotalMinutes() >= 60) {
    // WholeHours is used because the hours component restarts each day: 25 h has component 1 but
    // 25 whole hours.
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", WholeHours(span), span.Minutes(), span.Seconds());
  }
  return engine::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

std::string Extension::FormateTimeSpanForDays(engine::TimeSpan span) {
  if (span.TotalHours() >= 24) {
    return engine::Format("{0:D2}d:{1:D2}h:{2:D2}m", span.Days(), span.Hours(), span.Minutes());
  }
  return FormateTimeSpan(span);
}

std::string Extension::FormateTimeSpanWithoutColon(engine::TimeSpan span) {
  // The strict comparison leaves exactly 24 hours to the next branch, which writes "24h 00m 00s";
  // one second more gives "01d 00h 00m".
  if (span.TotalHours() > 24) {
    return engine::Format("{0:D2}d {1:D2}h {2:D2}m", span.Days(), span.Hours(), span.Minutes());
  }
  if (span.TotalMinutes() >= 60) {
    return engine::Format("{0:D2}h {1:D2}m {2:D2}s", WholeHours(span), span.Minutes(), span.Seconds());
  }
  return engine::Format("{0:D2}m {1:D2}s", span.Minutes(), span.Seconds());
}

std::string Extension::FormateTimeSpanForDaysInTwoDigit(engine::TimeSpan span) {
  // Exactly 24 hours is not above the limit, so FormatBelowDays writes it as "24h:00m".
  if (span.TotalHours() > 24) return engine::Format("{0:D2}d:{1:D2}h", span.Days(), span.Hours());
  return FormatBelowDays(span);
}

std::string Extension::FormateTimeSpanForDaysInThreeDigit(engine::TimeSpan span) {
  if (span.TotalHours() > 24) {
    return engine::Format("{0:D2}d:{1:D2}h:{2:D2}m", span.Days(), span.Hours(), span.Minutes());
  }
  return FormatBelowDays(span);
}

// Expects at most 24 hours, since both callers handle longer spans first. For example, 90 minutes
// gives "01h:30m" and 5 min 7 s gives "05:07".
std::string Extension::FormatBelowDays(engine::TimeSpan span) {
  if (span.TotalHours() < 24 && span.TotalMinutes() >= 60) {
    return engine::Format("{0:D2}h:{1:D2}m", span.Hours(), span.Minutes());
  }
  // The hours component of exactly one day is 0; the counter shows the day as 24 hours instead.
  if (span.TotalHours() == 24) return engine::Format("{0:D2}h:{1:D2}m", 24, span.Minutes());
  // Without this branch the signed components of a negative span would reach the last format.
  if (span.TotalSeconds() < 0) return engine::Format("{0:D2}:{1:D2}", 0, 0);
  return engine::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

float Extension::ConvertByteToMegaByte(std::int64_t bytes) {
  // Integer division drops the partial kilobyte: 1023 bytes give 0, and 1572864 bytes give 1536
  // kilobytes, hence 1.5.
  const std::int64_t kilobytes = bytes / 1024;
  return static_cast<float>(kilobytes) / 1024.0f;
}

// Keeps the fraction the integer overload drops, so 512 bytes give about 0.0005 instead of 0.
float Extension::ConvertByteToMegaByte(float bytes) { return bytes / 1024.0f / 1024.0f; }

}  // namespace game
