// Countdown to an end time on the game clock, stepped by the time manager's real-second tick.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Owner.h"
#include "engine/event/Event.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace game {

/// A plain object owned by its user (held by value or unique_ptr; not copyable, not movable, since
/// the tick holds its address). Idle when made. Once started it is stepped on every real-time tick
/// of TimeManager: while the end is ahead of CustomTime it sends the remaining text (two units),
/// then the remaining seconds, then a plain tick; on the first tick at or after the end it stops
/// and calls its expiry action. Starting calls nothing at once. Tick listeners and the expiry
/// action are multicast: adding keeps duplicates, removing takes out the last occurrence.
/// Destroying the timer, even from inside one of its own listeners, takes it off the tick.
class SystemTimer : public engine::Trackable {
 public:
  using Action = std::function<void()>;
  using TextCallback = std::function<void(const std::string&)>;
  using SecondsCallback = std::function<void(double)>;

  SystemTimer();
  ~SystemTimer() override;
  SystemTimer(const SystemTimer&) = delete;
  SystemTimer& operator=(const SystemTimer&) = delete;

  /// Stops, sets the end, replaces the expiry action (an empty action means none) and goes on the
  /// tick. The start goes back to "none", so progress reads -1.
  void StartSystemTimer(engine::DateTime timerEndDateTime, Action actionToCallOnTimerOver);
  /// The same, with a start time for progress.
  void StartSystemTimer(engine::DateTime timerEndDateTime, engine::DateTime timerStartDateTime,
                        Action actionToCallOnTimerOver);
  /// Takes the timer off the tick; the end, start and expiry action stay.
  void StopSystemTimer();
  /// Stops; the expiry action becomes none; end and start return to their idle values; tick
  /// listeners stay.
  void ResetTimerObject();
  /// Calls the expiry action when one is set.
  void InvokeTimerOverActions();

  /// True from start until expiry, stop or reset (whether the timer is on the real-time tick).
  bool IsRunning() const { return isRunning; }

  /// Remaining-time text listeners (two units, "45m 05s", "02h 07m", "1d 00h").
  template <class T>
  void RegisterTimerTickEvent(T* object, void (T::*method)(const std::string&)) {
    listeners_->text.Add(object, method);
  }
  template <class T>
  void UnregisterTimerTickEvent(T* object, void (T::*method)(const std::string&)) {
    listeners_->text.Remove(object, method);
  }
  /// Remaining-seconds listeners.
  template <class T>
  void RegisterTimerTickEvent(T* object, void (T::*method)(double)) {
    listeners_->seconds.Add(object, method);
  }
  template <class T>
  void UnregisterTimerTickEvent(T* object, void (T::*method)(double)) {
    listeners_->seconds.Remove(object, method);
  }
  /// Plain tick listeners.
  template <class T>
  void RegisterTimerTickEvent(T* object, void (T::*method)()) {
    listeners_->tick.Add(object, method);
  }
  template <class T>
  void UnregisterTimerTickEvent(T* object, void (T::*method)()) {
    listeners_->tick.Remove(object, method);
  }
  /// Callback forms, bound to `owner` (skipped once it is gone); removed with UnregisterAllOf.
  template <class Owner>
  void RegisterTimerTickEvent(const Owner* owner, TextCallback callback) {
    listeners_->text.Add(owner, std::move(callback));
  }
  template <class Owner>
  void RegisterTimerTickEvent(const Owner* owner, SecondsCallback callback) {
    listeners_->seconds.Add(owner, std::move(callback));
  }
  template <class Owner>
  void RegisterTimerTickEvent(const Owner* owner, Action callback) {
    listeners_->tick.Add(owner, std::move(callback));
  }

  /// Expiry action: adds to or removes (last occurrence) from it.
  template <class T>
  void RegisterTimerOverEvent(T* object, void (T::*method)()) {
    listeners_->over.Add(object, method);
  }
  template <class T>
  void UnregisterTimerOverEvent(T* object, void (T::*method)()) {
    listeners_->over.Remove(object, method);
  }
  template <class Owner>
  void RegisterTimerOverEvent(const Owner* owner, Action callback) {
    listeners_->over.Add(owner, std::move(callback));
  }

  /// Removes every tick listener and expiry callback bound to `owner`.
  template <class Owner>
  void UnregisterAllOf(const Owner* owner) {
    listeners_->text.RemoveAllOf(owner);
    listeners_->seconds.RemoveAllOf(owner);
    listeners_->tick.RemoveAllOf(owner);
    listeners_->over.RemoveAllOf(owner);
  }

  /// End − game-clock now; negative once past.
  engine::TimeSpan GetRemainingTimeSpan() const;
  /// The same in seconds.
  double GetRemainingTimeInSeconds() const;
  /// Remaining text with `formatValues` units (see Utility::ParseTimeSpan); once past the
  /// end it reads as zero left rather than counting the overdue time.
  std::string GetRemainingTimeInString(int formatValues) const;
  /// -1 unless the start is before game-clock now; otherwise rises in whole-second steps from 0
  /// during the first second to 1 from the start of the last second, clamped to [0, 1].
  float GetTimerProgress() const;

  /// End of the countdown; DateTime::MinValue() when idle.
  engine::DateTime EndDateTime() const { return _timerEndDateTime; }
  /// Start used for progress; DateTime::MaxValue() when none.
  engine::DateTime StartDateTime() const { return _timerStartDateTime; }

 private:
  // Kept behind a shared pointer so a tick in progress can finish its walk even when a listener
  // destroys the timer.
  struct Listeners {
    engine::Event<const std::string&> text;
    engine::Event<double> seconds;
    engine::Event<> tick;
    engine::Event<> over;
  };

  void OnRealtimeTick(engine::DateTime time);
  void Start(engine::DateTime end, engine::DateTime start, Action action);

  engine::DateTime _timerEndDateTime = engine::DateTime::MinValue();
  engine::DateTime _timerStartDateTime = engine::DateTime::MaxValue();
  bool isRunning = false;
  std::shared_ptr<Listeners> listeners_;
};

}  // namespace game
