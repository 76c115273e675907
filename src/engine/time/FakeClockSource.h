// Hand-driven ClockSource for tests and tools, plus an RAII guard that installs one.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/time/Clocks.h"

namespace engine {

/// Clock that only moves when told to. Thread-safe.
class FakeClockSource : public ClockSource {
 public:
  /// Defaults: 2026-01-01 00:00:00 UTC, offset Zero, boot elapsed one hour.
  FakeClockSource();
  FakeClockSource(DateTime utcNow, TimeSpan localOffset);

  /// Sets the wall clock; a Local value is converted with this source's offset, others are read as UTC.
  void SetUtcNow(DateTime now);
  void SetUtcNowTicks(std::int64_t ticks);
  void SetLocalOffset(TimeSpan offset);
  /// Boot time may be set anywhere (even backwards) by the test; Advance keeps it monotonic.
  void SetBootElapsed(TimeSpan elapsed);
  /// Moves wall and boot time forward together; a negative step logs a warning and does nothing.
  void Advance(TimeSpan step);

  std::int64_t UtcNowTicks() const override;
  TimeSpan LocalOffset() const override;
  TimeSpan BootElapsed() const override;

 private:
  mutable std::mutex mutex_;
  std::int64_t utcTicks_;
  TimeSpan localOffset_;
  TimeSpan bootElapsed_;
};

/// Installs a FakeClockSource for its lifetime and restores the previous source afterwards.
class ScopedFakeClock {
 public:
  ScopedFakeClock();
  ScopedFakeClock(DateTime utcNow, TimeSpan localOffset);
  ~ScopedFakeClock();
  ScopedFakeClock(const ScopedFakeClock&) = delete;
  ScopedFakeClock& operator=(const ScopedFakeClock&) = delete;

  FakeClockSource& Fake() { return *fake_; }
  FakeClockSource* operator->() { return fake_.get(); }

 private:
  std::shared_ptr<FakeClockSource> fake_;
  std::shared_ptr<ClockSource> previous_;
};

}  // namespace engine
