// Operating-system clocks.
#include "engine/time/SystemClockSource.h"

#include <time.h>

#include <chrono>

namespace engine {
namespace {

// Reads the operating system's clocks and converts them to 100 ns ticks. UTC time is counted from
// 1970 and shifted to the year 1 origin. Both local offset queries share one helper, which asks
// the process time zone for the offset in force at a given second and gives Zero if that fails.
TimeSpan OffsetAtUnixSeconds(time_t seconds) {
  struct tm local {};
  if (localtime_r(&seconds, &local) == nullptr) return TimeSpan::Zero();
  return TimeSpan::FromTicks(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

}  // namespace

std::int64_t SystemClockSource::UtcNowTicks() const {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
  return DateTime::kUnixEpochTicks + ticks.count();
}

TimeSpan SystemClockSource::LocalOffset() const { return OffsetAtUnixSeconds(time(nullptr)); }

TimeSpan SystemClockSource::LocalOffsetAt(std::int64_t utcTicks) const {
  // Floor division so instants before 1970 land in the right second.
  std::int64_t relative = utcTicks - DateTime::kUnixEpochTicks;
  std::int64_t seconds = relative / TimeSpan::kTicksPerSecond;
  // Division truncates toward zero: one tick before 1970 gives 0 with remainder -1, corrected to
  // second -1.
  if (relative % TimeSpan::kTicksPerSecond < 0) --seconds;
  return OffsetAtUnixSeconds(static_cast<time_t>(seconds));
}

TimeSpan SystemClockSource::BootElapsed() const {
#ifdef CLOCK_BOOTTIME
  struct timespec now {};
  // Nanoseconds become ticks by dividing by 100; if the call fails, the steady clock below
  // answers.
  if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
    return TimeSpan::FromTicks(static_cast<std::int64_t>(now.tv_sec) * TimeSpan::kTicksPerSecond + now.tv_nsec / 100);
#endif
  auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  return TimeSpan::FromTicks(
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceStart).count());
}

}  // namespace engine
