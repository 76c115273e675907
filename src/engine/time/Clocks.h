// Injectable wall clock, local time zone offset and boot-time clock shared by the whole engine.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

/// Where Clocks reads time from. Implementations must be safe to call from any thread.
class ClockSource {
 public:
  virtual ~ClockSource() = default;

  /// Current UTC time in DateTime ticks (100 ns since 0001-01-01).
  virtual std::int64_t UtcNowTicks() const = 0;
  /// Offset of the local time zone from UTC right now (local = utc + offset).
  virtual TimeSpan LocalOffset() const = 0;
  /// Offset of the local time zone at a given UTC instant (differs from LocalOffset() across DST changes).
  virtual TimeSpan LocalOffsetAt(std::int64_t utcTicks) const {
    (void)utcTicks;
    return LocalOffset();
  }
  /// Time since the device booted, including sleep; never goes backwards, unaffected by clock changes.
  virtual TimeSpan BootElapsed() const = 0;
};

/// Process-wide access to the current ClockSource (the system clock unless a test or tool swaps it).
class Clocks {
 public:
  /// Current time, Utc kind.
  static DateTime UtcNow();
  /// Current local time, Local kind (UtcNow + LocalOffset).
  static DateTime Now();
  static TimeSpan BootElapsed();
  static TimeSpan LocalOffset();
  /// Local offset in effect at `moment`: a Utc value is an instant; Local/Unspecified are wall-clock times.
  static TimeSpan LocalOffsetAt(DateTime moment);

  /// Installs a source for every later call; null logs an error and restores the system source.
  static void SetSource(std::shared_ptr<ClockSource> source);
  /// The installed source (never null).
  static std::shared_ptr<ClockSource> Source();
  static void ResetToSystem();
};

}  // namespace engine
