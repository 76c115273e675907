// Countdown to an end time on the game clock, stepped by the time manager's real-second tick.
#include "game/foundation/time/SystemTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

#include "game/foundation/time/CustomTime.h"
#include "game/foundation/time/TimeManager.h"
#include "game/foundation/util/Utility.h"

namespace game {

// Runs a countdown by comparing a stored end time with the game clock on each tick, so a late tick
// adds no drift. Both public start forms go through Start, which puts OnRealtimeTick on the
// TimeManager; that handler raises the listener lists until the end is reached, then stops and
// raises the expiry list. The getters work from the stored times alone, running or not.
SystemTimer::SystemTimer() : listeners_(std::make_shared<Listeners>()) {}

SystemTimer::~SystemTimer() { StopSystemTimer(); }

void SystemTimer::StartSystemTimer(engine::DateTime timerEndDateTime, Action actionToCallOnTimerOver) {
  // A restart without a start time must not report progress against an earlier run's start.
  Start(timerEndDateTime, engine::DateTime::MaxValue(), std::move(actionToCallOnTimerOver));
}

void SystemTimer::StartSystemTimer(engine::DateTime timerEndDateTime, engine::DateTime timerStartDateTime,
                                   Action actionToCallOnTimerOver) {
  Start(timerEndDateTime, timerStartDateTime, std::move(actionToCallOnTimerOver));
}

void SystemTimer::Start(engine::DateTime end, engine::DateTime start, Action action) {
  // Leaving the tick first keeps a restart from registering the handler twice.
  StopSystemTimer();
  _timerEndDateTime = end;
  _timerStartDateTime = start;
  // This also drops callbacks added through RegisterTimerOverEvent, so they must be added after
  // the start.
  listeners_->over.Clear();
  if (action) listeners_->over.Add(std::move(action));
  TimeManager* manager = TimeManager::Instance();
  if (!manager) {
    engine::Log::Error("SystemTimer: TimeManager.Instance is null. The timer cannot run.");
    return;
  }
  manager->RegisterRealtimeTimerTickEvent(this, &SystemTimer::OnRealtimeTick);
  isRunning = true;
}

void SystemTimer::StopSystemTimer() {
  isRunning = false;
  if (TimeManager* manager = TimeManager::Instance())
    manager->DeRegisterRealtimeTimerTickEvent(this, &SystemTimer::OnRealtimeTick);
}

void SystemTimer::ResetTimerObject() {
  StopSystemTimer();
  listeners_->over.Clear();
  _timerEndDateTime = engine::DateTime::MinValue();
  _timerStartDateTime = engine::DateTime::MaxValue();
}

// Leaves the clock and the tick alone, so a running timer keeps running and raises the same list
// again at its end.
void SystemTimer::InvokeTimerOverActions() {
  std::shared_ptr<Listeners> keep = listeners_;
  keep->over.Raise();
}

void SystemTimer::OnRealtimeTick(engine::DateTime /*time*/) {
  // Listeners may destroy this timer; `alive` tells, and `keep` holds the lists they run from.
  const std::weak_ptr<const void> alive = LifeToken();
  std::shared_ptr<Listeners> keep = listeners_;
  const engine::DateTime now = CustomTime::GetCurrentTime();
  if (_timerEndDateTime > now) {
    isRunning = true;
    const engine::TimeSpan remaining = _timerEndDateTime - now;
    keep->text.Raise(Utility::ParseTimeSpan(remaining, 2));
    if (alive.expired()) return;
    keep->seconds.Raise(remaining.TotalSeconds());
    if (alive.expired()) return;
    keep->tick.Raise();
    return;
  }
  // Stopping comes before the raise so that a restart made by an expiry callback is not undone. No
  // member is touched afterwards, as a callback may destroy the timer.
  StopSystemTimer();
  keep->over.Raise();
}

engine::TimeSpan SystemTimer::GetRemainingTimeSpan() const { return _timerEndDateTime - CustomTime::GetCurrentTime(); }

double SystemTimer::GetRemainingTimeInSeconds() const { return GetRemainingTimeSpan().TotalSeconds(); }

std::string SystemTimer::GetRemainingTimeInString(int formatValues) const {
  return Utility::ParseTimeSpan(std::max(GetRemainingTimeSpan(), engine::TimeSpan::Zero()), formatValues);
}

float SystemTimer::GetTimerProgress() const {
  const engine::DateTime now = CustomTime::GetCurrentTime();
  // The "none" start, DateTime::MaxValue(), is never before now, so it ends here too.
  if (!(_timerStartDateTime < now)) return -1.0f;
  const double total = std::floor((_timerEndDateTime - _timerStartDateTime).TotalSeconds());
  // A span of one second or less has no step to climb; it reads 0 until it ends.
  if (total <= 1.0) return 0.0f;
  const double elapsed = std::ceil((now - _timerStartDateTime).TotalSeconds());
  // For a 10-second span, 0.5 s in gives (1 - 1) / 9 = 0, 4.2 s gives (5 - 1) / 9, about 0.44, and
  // 9.1 s gives 9 / 9 = 1. Past the end the quotient exceeds 1, hence the clamp.
  const float progress = static_cast<float>(elapsed - 1.0) / static_cast<float>(total - 1.0);
  return std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace game
