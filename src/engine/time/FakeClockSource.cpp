// Hand-driven clock for tests.
#include "engine/time/FakeClockSource.h"

#include "engine/core/Log.h"

namespace engine {

// Holds a UTC tick count, a local offset and a boot time behind one mutex, so that tests decide
// what time it is. Setters replace one value each, while Advance moves wall and boot time
// together. The scoped guard puts a new source into Clocks and, when destroyed, puts back the one
// it found there.
FakeClockSource::FakeClockSource()
    : FakeClockSource(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan::Zero()) {}

FakeClockSource::FakeClockSource(DateTime utcNow, TimeSpan localOffset)
    : utcTicks_(0), localOffset_(localOffset), bootElapsed_(TimeSpan::FromHours(1)) {
  SetUtcNow(utcNow);
}

void FakeClockSource::SetUtcNow(DateTime now) {
  std::lock_guard lock(mutex_);
  std::int64_t ticks = now.Ticks();
  // Local time minus the offset is UTC: 12:00 Local at +2 h is stored as 10:00.
  if (now.Kind() == DateTimeKind::Local) ticks = (now - localOffset_).Ticks();
  utcTicks_ = ticks;
}

void FakeClockSource::SetUtcNowTicks(std::int64_t ticks) {
  std::lock_guard lock(mutex_);
  // The trip through DateTime logs an out-of-range count and stores 0 instead.
  utcTicks_ = DateTime(ticks).Ticks();
}

void FakeClockSource::SetLocalOffset(TimeSpan offset) {
  std::lock_guard lock(mutex_);
  localOffset_ = offset;
}

void FakeClockSource::SetBootElapsed(TimeSpan elapsed) {
  std::lock_guard lock(mutex_);
  bootElapsed_ = elapsed;
}

void FakeClockSource::Advance(TimeSpan step) {
  if (step < TimeSpan::Zero()) {
    Log::Warning("FakeClockSource: Advance by a negative step ignored (boot time never goes back)");
    return;
  }
  std::lock_guard lock(mutex_);
  utcTicks_ = DateTime(utcTicks_).Add(step).Ticks();
  bootElapsed_ = bootElapsed_ + step;
}

std::int64_t FakeClockSource::UtcNowTicks() const {
  std::lock_guard lock(mutex_);
  return utcTicks_;
}

TimeSpan FakeClockSource::LocalOffset() const {
  std::lock_guard lock(mutex_);
  return localOffset_;
}

TimeSpan FakeClockSource::BootElapsed() const {
  std::lock_guard lock(mutex_);
  return bootElapsed_;
}

ScopedFakeClock::ScopedFakeClock()
    : ScopedFakeClock(DateTime(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan::Zero()) {}

// The old source is captured before the body replaces it, so nested guards must end in reverse
// order.
ScopedFakeClock::ScopedFakeClock(DateTime utcNow, TimeSpan localOffset)
    : fake_(std::make_shared<FakeClockSource>(utcNow, localOffset)), previous_(Clocks::Source()) {
  Clocks::SetSource(fake_);
}

ScopedFakeClock::~ScopedFakeClock() { Clocks::SetSource(previous_); }

}  // namespace engine
