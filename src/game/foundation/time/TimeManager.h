// Manager of the one-second ticks in game and real time and of the pause and resume reports.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/event/ListenerList.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

#include "game/foundation/managers/Manager.h"
#include "game/foundation/time/TimeDuration.h"

namespace game {

/// Lives in the loading scene for the whole game. Ticks once per second of scaled game time
/// (stops while the time scale is 0) and once per real second, each with TimeManager::Now(); the
/// first ticks come one second after creation. Listener lists keep no duplicates and skip
/// listeners whose owner is gone; a listener that removes itself during a tick makes the next
/// one miss that tick.
class TimeManager : public SerializedManager<TimeManager> {
 public:
  using TickCallback = std::function<void(engine::DateTime)>;
  /// (paused, span): on pause about zero; on resume the time spent away.
  using PauseCallback = std::function<void(bool, engine::TimeSpan)>;

  /// The device's local now, without `timeMachine` (the mine's refill and shop timers use it).
  static engine::DateTime Now();
  /// The device's UTC now.
  static engine::DateTime UtcNow();

  /// Game-time tick: add unless present / remove if present.
  template <class T>
  bool RegisterTimerTickEvent(T* object, void (T::*method)(engine::DateTime)) {
    return timerTickEvent.Add(object, method);
  }
  template <class T>
  bool DeRegisterTimerTickEvent(T* object, void (T::*method)(engine::DateTime)) {
    return timerTickEvent.Remove(object, method);
  }
  /// A callback known by (`owner`, `key`) and skipped once `owner` is gone.
  template <class Owner>
  bool RegisterTimerTickEvent(const Owner* owner, std::uintptr_t key, TickCallback callback) {
    return timerTickEvent.Add(owner, key, std::move(callback));
  }
  template <class Owner>
  bool DeRegisterTimerTickEvent(const Owner* owner, std::uintptr_t key) {
    return timerTickEvent.Remove(owner, key);
  }

  /// Real-time tick: the same contract.
  template <class T>
  bool RegisterRealtimeTimerTickEvent(T* object, void (T::*method)(engine::DateTime)) {
    return realtimeTimerTickEvent.Add(object, method);
  }
  template <class T>
  bool DeRegisterRealtimeTimerTickEvent(T* object, void (T::*method)(engine::DateTime)) {
    return realtimeTimerTickEvent.Remove(object, method);
  }
  template <class Owner>
  bool RegisterRealtimeTimerTickEvent(const Owner* owner, std::uintptr_t key, TickCallback callback) {
    return realtimeTimerTickEvent.Add(owner, key, std::move(callback));
  }
  template <class Owner>
  bool DeRegisterRealtimeTimerTickEvent(const Owner* owner, std::uintptr_t key) {
    return realtimeTimerTickEvent.Remove(owner, key);
  }

  /// Pause and resume reports: the same contract.
  template <class T>
  bool RegisterOnTimerPause(T* object, void (T::*method)(bool, engine::TimeSpan)) {
    return onTimerPause.Add(object, method);
  }
  template <class T>
  bool DeregisterOnTimerPause(T* object, void (T::*method)(bool, engine::TimeSpan)) {
    return onTimerPause.Remove(object, method);
  }
  template <class Owner>
  bool RegisterOnTimerPause(const Owner* owner, std::uintptr_t key, PauseCallback callback) {
    return onTimerPause.Add(owner, key, std::move(callback));
  }
  template <class Owner>
  bool DeregisterOnTimerPause(const Owner* owner, std::uintptr_t key) {
    return onTimerPause.Remove(owner, key);
  }

  /// One game-time tick with `time`, to every listener by position.
  void InvokeTimerTickEvent(engine::DateTime time);
  /// One real-time tick with `time`; countdown timers ride on this one.
  void InvokeRealtimeTimerTickEvent(engine::DateTime time);

  /// Local time of the last pause; the zero date-time (year 1) until the first pause.
  engine::DateTime PauseTime() const { return pauseTime; }

  /// Developer offset added by the game clock (CustomTime); set in the editor, zero in a normal build.
  TimeDuration timeMachine;

 protected:
  void OnManagerAwake() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;

 private:
  void StartTickRoutines();
  engine::Routine GameTimeTicks();
  engine::Routine RealTimeTicks();

  engine::ListenerList<engine::DateTime> timerTickEvent;
  engine::ListenerList<engine::DateTime> realtimeTimerTickEvent;
  engine::ListenerList<bool, engine::TimeSpan> onTimerPause;
  engine::DateTime pauseTime;
  // The away span is measured on UTC so a time-zone or daylight-saving change while the app is
  // in the background does not add or remove an hour; MinValue means no pause seen yet.
  engine::DateTime pauseUtc_;
  engine::RoutineHandle gameTicks_;
  engine::RoutineHandle realTicks_;
};

}  // namespace game
