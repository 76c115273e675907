// Process-wide clock source selection.
#include "engine/time/Clocks.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/time/SystemClockSource.h"

namespace engine {
namespace {

struct ClockState {
  std::mutex mutex;
  std::shared_ptr<ClockSource> source = std::make_shared<SystemClockSource>();
};

ClockState& State() {
  static ClockState state;
  return state;
}

// Clamps a tick count that may have been pushed slightly past either end by a zone offset.
std::int64_t ClampTicks(std::int64_t ticks) {
  return ticks < 0 ? 0 : ticks > DateTime::kMaxTicks ? DateTime::kMaxTicks : ticks;
}

}  // namespace

std::shared_ptr<ClockSource> Clocks::Source() {
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  return s.source;
}

void Clocks::SetSource(std::shared_ptr<ClockSource> source) {
  if (!source) {
    Log::Error("Clocks: SetSource(nullptr), using the system clock");
    source = std::make_shared<SystemClockSource>();
  }
  ClockState& s = State();
  std::lock_guard lock(s.mutex);
  s.source = std::move(source);
}

void Clocks::ResetToSystem() { SetSource(std::make_shared<SystemClockSource>()); }

DateTime Clocks::UtcNow() { return DateTime(ClampTicks(Source()->UtcNowTicks()), DateTimeKind::Utc); }

DateTime Clocks::Now() {
  auto source = Source();
  std::int64_t utc = ClampTicks(source->UtcNowTicks());
  return DateTime(ClampTicks(utc + source->LocalOffsetAt(utc).Ticks()), DateTimeKind::Local);
}

TimeSpan Clocks::BootElapsed() { return Source()->BootElapsed(); }

TimeSpan Clocks::LocalOffset() { return Source()->LocalOffset(); }

TimeSpan Clocks::LocalOffsetAt(DateTime moment) {
  auto source = Source();
  if (moment.Kind() == DateTimeKind::Utc) return source->LocalOffsetAt(moment.Ticks());
  // A wall-clock time: guess the instant with the current offset, then correct with the offset found
  // there, which settles everywhere except inside the hour a DST change skips or repeats.
  std::int64_t local = moment.Ticks();
  TimeSpan guess = source->LocalOffsetAt(ClampTicks(local - source->LocalOffset().Ticks()));
  return source->LocalOffsetAt(ClampTicks(local - guess.Ticks()));
}

}  // namespace engine
