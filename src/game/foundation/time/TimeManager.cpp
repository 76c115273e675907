// Manager of the one-second ticks in game and real time and of the pause and resume reports.
#include "game/foundation/time/TimeManager.h"

#include "engine/time/Clocks.h"

namespace game {

engine::DateTime TimeManager::Now() { return engine::Clocks::Now(); }

engine::DateTime TimeManager::UtcNow() { return engine::Clocks::UtcNow(); }

void TimeManager::InvokeTimerTickEvent(engine::DateTime time) { timerTickEvent.Invoke(time); }

void TimeManager::InvokeRealtimeTimerTickEvent(engine::DateTime time) { realtimeTimerTickEvent.Invoke(time); }

void TimeManager::OnManagerAwake() {
  StartTickRoutines();
  OnLoadingDone();
}

void TimeManager::OnEnable() {
  // Deactivating the object stops hosted routines; the registered manager picks its ticks up
  // again when it comes back instead of going silent for good.
  if (Instance() == this) StartTickRoutines();
}

void TimeManager::StartTickRoutines() {
  if (!gameTicks_.IsRunning()) gameTicks_ = StartRoutine(GameTimeTicks());
  if (!realTicks_.IsRunning()) realTicks_ = StartRoutine(RealTimeTicks());
}

engine::Routine TimeManager::GameTimeTicks() {
  for (;;) {
    co_await engine::Seconds{1};
    InvokeTimerTickEvent(Now());
  }
}

engine::Routine TimeManager::RealTimeTicks() {
  for (;;) {
    co_await engine::RealSeconds{1};
    InvokeRealtimeTimerTickEvent(Now());
  }
}

void TimeManager::OnApplicationPause(bool paused) {
  const engine::DateTime utcNow = UtcNow();
  if (paused) {
    pauseTime = Now();
    pauseUtc_ = utcNow;
  }
  // A resume with no pause seen (the manager was made while the app was in the background)
  // reports no time away rather than the span since year 1.
  const engine::TimeSpan away =
      pauseUtc_ == engine::DateTime::MinValue() ? engine::TimeSpan::Zero() : utcNow - pauseUtc_;
  onTimerPause.Invoke(paused, away);
}

}  // namespace game
