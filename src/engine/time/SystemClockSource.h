// ClockSource backed by the operating system: system_clock, the process time zone and CLOCK_BOOTTIME.
#pragma once

#include "engine/time/Clocks.h"

namespace engine {

/// Real clocks. The time zone is the process's (TZ / /etc/localtime), read through localtime_r.
class SystemClockSource : public ClockSource {
 public:
  std::int64_t UtcNowTicks() const override;
  TimeSpan LocalOffset() const override;
  TimeSpan LocalOffsetAt(std::int64_t utcTicks) const override;
  TimeSpan BootElapsed() const override;
};

}  // namespace engine
