// The mine's tool counters: the timed pick-axe refill base and the guarded-spend tool kinds.
// Holds: CurrencyTimeBase, CurrencyTimeBasePickAxe, CurrencyDrill, CurrencyBomb, MinePlayerFloor.
#pragma once

#include <cstdint>

#include "engine/event/ListenerList.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

#include "game/foundation/economy/Currency.h"
#include "game/minigames/mine/MineTypes.h"

namespace game {

/// A currency that regains one unit every `UnitTimeUpdate()` seconds up to `defaultValue`, also
/// for the time the app was paused or the mine closed (caught up from the last refill time, kept
/// under `key` + "_Time" as a quoted ISO 8601 text). The countdown runs on the CoroutineRunner
/// only between `Init` and `OnDestroy` (both called by MineDataManager). Data adds
/// "unitTimeUpdate" (seconds, default 600).
class CurrencyTimeBase : public Currency {
 public:
  using StartStopListeners = engine::ListenerList<bool, bool>;
  using TickListeners = engine::ListenerList<engine::TimeSpan>;
  using UnitListeners = engine::ListenerList<int>;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  /// Seconds per refilled unit.
  virtual int UnitTimeUpdate() const { return unitTimeUpdate; }
  /// Follows the cache, catches up the time away, listens to its own changes and to pauses.
  void Init() override;
  /// Stops listening and stops the countdown.
  void OnDestroy() override;
  /// Also clears the three timer lists.
  void RemoveAllCallback() override;

  /// The moment at which the unit now being counted started; now when nothing is stored.
  engine::DateTime LastUpdateTime();
  void SetLastUpdateTime(engine::DateTime time);
  /// The stored last refill time read from the store itself; now when none.
  engine::DateTime LastUpdateTimeSaved() const;

  /// Below the cap: forbids starting, stops the countdown and raises (false, false).
  void PauseTimer();
  /// Below the cap: allows starting and restarts the countdown with the current `time`.
  void ResumeTimer();
  /// `SetValue(value)`, then the last refill time.
  void SetValue(int value, engine::DateTime lastUpdateTime);
  using Currency::SetValue;

  /// Seconds still to wait for the next unit.
  int RemainingSeconds() const { return time; }
  /// Whether a countdown routine runs.
  bool IsCounting() const { return routine_.IsRunning(); }

  template <class T>
  bool RegisterTimerTick(T* o, void (T::*m)(engine::TimeSpan)) {
    return onTimerTick.Add(o, m);
  }
  template <class T>
  bool RemoveTimerTick(T* o, void (T::*m)(engine::TimeSpan)) {
    return onTimerTick.Remove(o, m);
  }
  template <class T>
  bool RegisterTimerStartOrStop(T* o, void (T::*m)(bool, bool)) {
    return onTimerStartOrStop.Add(o, m);
  }
  template <class T>
  bool RemoveTimerStartOrStop(T* o, void (T::*m)(bool, bool)) {
    return onTimerStartOrStop.Remove(o, m);
  }
  template <class T>
  bool RegisterOnCurrencyUpdateByTimer(T* o, void (T::*m)(int)) {
    return onCurrencyUpdateByTimer.Add(o, m);
  }
  template <class T>
  bool RemoveOnCurrencyUpdateByTimer(T* o, void (T::*m)(int)) {
    return onCurrencyUpdateByTimer.Remove(o, m);
  }

  /// Seconds per refilled unit (authored).
  int unitTimeUpdate = 600;

 protected:
  StartStopListeners onTimerStartOrStop;
  TickListeners onTimerTick;
  UnitListeners onCurrencyUpdateByTimer;
  int time = 0;
  bool canStartTimer = false;
  engine::DateTime lastUpdateTime;

 private:
  void CatchUp();
  void OnValueChanged(float value);
  void OnPause(bool isPause, engine::TimeSpan away);
  void StartCountdown();
  void StopCountdown();
  engine::Routine Countdown();
  std::string TimeKey() const { return key + "_Time"; }

  engine::RoutineHandle routine_;
  bool initialised_ = false;
};

/// The pick-axe: timed refill and guarded spend (see CurrencyDrill).
class CurrencyTimeBasePickAxe : public CurrencyTimeBase {
 public:
  int UnitTimeUpdate() const override { return unitTimeUpdate; }
  void Add(float value, SuccessAction successAction = {}, glm::vec3 position = glm::vec3(0.0f)) override;
};

/// The drill counter. Guarded spend: a gain goes to the base; a spend the counter covers is
/// taken and then `successAction` runs; a spend it does not cover changes nothing and asks the
/// mine controller for the tool's shortage popup.
class CurrencyDrill : public Currency {
 public:
  void Add(float value, SuccessAction successAction = {}, glm::vec3 position = glm::vec3(0.0f)) override;
};

/// The bomb counter: guarded spend.
class CurrencyBomb : public Currency {
 public:
  void Add(float value, SuccessAction successAction = {}, glm::vec3 position = glm::vec3(0.0f)) override;
};

/// How many floors the shaft has advanced; only grows.
class MinePlayerFloor : public Currency {};

/// Registers "CurrencyTimeBasePickAxe", "CurrencyDrill", "CurrencyBomb" and "MinePlayerFloor"
/// with the currency reader. Harmless to call again.
void RegisterMineCurrencyTypes();

}  // namespace game
