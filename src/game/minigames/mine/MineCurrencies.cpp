// Timed refill of the pick-axe and the guarded spend of the three tools.
#include "game/minigames/mine/MineCurrencies.h"

#include <cmath>

#include "engine/assets/JsonRead.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"

#include "game/foundation/managers/CoroutineRunner.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/foundation/time/TimeManager.h"
#include "game/minigames/mine/MiningMiniGameManager.h"

namespace game {
namespace {

// Refills the timed counter by one unit per interval and lets a tool spend go through only when
// the counter covers it. Init first grants what was earned while away, then a one-second countdown
// adds single units, and each value change decides whether that countdown starts, goes on or
// stops. `time` holds the seconds left and the stored moment marks when the current unit began;
// the two must agree, or the next catch-up grants too much or too little.
std::string DateToJsonText(engine::DateTime time) { return nlohmann::json(time.ToString("o")).dump(); }

bool DateFromJsonText(const std::string& text, engine::DateTime& out) {
  if (text.empty()) return false;
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return false;
  if (j.is_string()) return engine::DateTime::TryParse(j.get<std::string>(), out);
  return false;
}

// The base Add is named explicitly because a plain call would reach the override that called here
// and recurse. With 3 in the counter, -2 leaves 1 and runs the action; with 1, nothing changes and
// the popup is asked for.
template <class Base>
void GuardedAdd(Base& currency, MineToolType tool, float value, const Currency::SuccessAction& successAction,
                glm::vec3 position) {
  // A NaN fails both comparisons below and would end in the popup, so it is turned away first.
  if (!std::isfinite(value)) {
    currency.Currency::Add(value, {}, position);  // logs and changes nothing
    return;
  }
  if (value >= 0.0f) {
    currency.Currency::Add(value, {}, position);
    return;
  }
  const float need = std::fabs(value);
  if (currency.Value() >= need) {
    currency.Currency::Add(-need, {}, position);
    if (successAction) successAction();
    return;
  }
  BaseMiniGameManager* base = BaseMiniGameManager::Instance();
  if (auto* mine = base ? base->Convert<MiningMiniGameManager>() : nullptr) mine->ShowMineToolBuyView(tool);
}

}  // namespace

void CurrencyTimeBase::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  Currency::Read(j, ctx);
  engine::ReadOptional(j, "unitTimeUpdate", unitTimeUpdate, ctx);
  if (unitTimeUpdate < 1) {
    ctx.FieldError("unitTimeUpdate must be at least 1 second");
    unitTimeUpdate = 1;
  }
}

engine::DateTime CurrencyTimeBase::LastUpdateTime() {
  engine::DateTime stored;
  if (DateFromJsonText(PlayerPrefbsHelper::GetString(TimeKey(), ""), stored)) {
    lastUpdateTime = stored;
  } else {
    lastUpdateTime = TimeManager::Now();
  }
  return lastUpdateTime;
}

void CurrencyTimeBase::SetLastUpdateTime(engine::DateTime time) {
  lastUpdateTime = time;
  PlayerPrefbsHelper::SetString(TimeKey(), DateToJsonText(time));
}

engine::DateTime CurrencyTimeBase::LastUpdateTimeSaved() const {
  engine::DateTime stored;
  if (DateFromJsonText(PlayerPrefbsHelper::GetSavedString(TimeKey(), ""), stored)) return stored;
  return TimeManager::Now();
}

void CurrencyTimeBase::Init() {
  Currency::Init();
  // Runs before the change listener is registered, so the units granted here do not reset the
  // refill moment to now.
  CatchUp();
  RegisterOnCurrencyChangeEvent(this, &CurrencyTimeBase::OnValueChanged);
  canStartTimer = true;
  if (TimeManager* tm = TimeManager::Instance()) tm->RegisterOnTimerPause(this, &CurrencyTimeBase::OnPause);
  initialised_ = true;
}

void CurrencyTimeBase::OnDestroy() {
  Currency::OnDestroy();
  StopCountdown();
  RemoveOnCurrencyChangeEvent(this, &CurrencyTimeBase::OnValueChanged);
  if (TimeManager* tm = TimeManager::Instance()) tm->DeregisterOnTimerPause(this, &CurrencyTimeBase::OnPause);
  canStartTimer = false;
  initialised_ = false;
}

void CurrencyTimeBase::RemoveAllCallback() {
  Currency::RemoveAllCallback();
  onTimerStartOrStop.Clear();
  onTimerTick.Clear();
  onCurrencyUpdateByTimer.Clear();
}

void CurrencyTimeBase::CatchUp() {
  if (Value() >= defaultValue) return;
  const engine::DateTime now = TimeManager::Now();
  double elapsed = (now - LastUpdateTime()).TotalSeconds();
  // A clock set back leaves a negative span; it counts as no time away.
  if (elapsed < 0) elapsed = 0;
  const int unit = std::max(1, UnitTimeUpdate());
  // With a unit of 600 s, 1500 s away gives 2 units and a rest of 300 s; the moment is set 300 s
  // back and the countdown starts at 300.
  const double units = std::floor(elapsed / unit);
  const int rest = static_cast<int>(elapsed - units * unit);
  if (units >= 1) {
    if (Value() + units < defaultValue) {
      Add(static_cast<float>(units));
    } else {
      Currency::SetValue(defaultValue);
    }
    SetLastUpdateTime(now.AddSeconds(-rest));
  }
  if (Value() < defaultValue) {
    time = unit - std::max(rest, 0);
    StartCountdown();
  }
}

// A spend during a countdown leaves it running, so spending does not lengthen the wait; a spend
// from a full counter starts a fresh unit.
void CurrencyTimeBase::OnValueChanged(float value) {
  if (!routine_.IsRunning() && canStartTimer) {
    SetLastUpdateTime(TimeManager::Now());
    if (defaultValue > value) {
      time = UnitTimeUpdate();
      StartCountdown();
    } else {
      onTimerStartOrStop.Invoke(false, false);
    }
  } else if (value >= defaultValue && routine_.IsRunning()) {
    onTimerStartOrStop.Invoke(false, false);
    StopCountdown();
  }
}

void CurrencyTimeBase::OnPause(bool isPause, engine::TimeSpan away) {
  if (Value() >= defaultValue || isPause) return;
  const double s = std::max(0.0, away.TotalSeconds());
  // Still inside the current unit: with 400 s left, 100 s away leaves 300. The stored moment is
  // clock time and stays right.
  if (s < time) {
    StopCountdown();
    time -= static_cast<int>(s);
    StartCountdown();
    return;
  }
  const int S = static_cast<int>(s);
  const int t0 = time;
  const int u = std::max(1, UnitTimeUpdate());
  // With t0 100, u 600 and S 1500, units fall due at 100, 700 and 1300: k is 2, gained is 3, and
  // 400 s are left for the next.
  const int k = (S - t0) / u;
  const int gained = k + 1;
  StopCountdown();
  const float value = Value();
  if (value + gained >= defaultValue) {
    // Only what fits is reported: at 4 of 5 with 3 gained, c is 1.
    const int c = static_cast<int>(defaultValue) - static_cast<int>(value);
    SetFloatValue(value + c);
    onCurrencyUpdateByTimer.Invoke(c);
    SetLastUpdateTime(TimeManager::Now());
    return;
  }
  SetFloatValue(value + gained);
  onCurrencyUpdateByTimer.Invoke(gained);
  // The change listener may just have begun a full unit with the moment at now; these lines put
  // back the true remainder.
  time = t0 + u * k + u - S;
  SetLastUpdateTime(TimeManager::Now().AddSeconds(-(u - time)));
  if (Value() < defaultValue) StartCountdown();
}

void CurrencyTimeBase::PauseTimer() {
  if (Value() >= defaultValue) return;
  canStartTimer = false;
  StopCountdown();
  onTimerStartOrStop.Invoke(false, false);
}

void CurrencyTimeBase::ResumeTimer() {
  if (Value() >= defaultValue) return;
  canStartTimer = true;
  StartCountdown();
}

void CurrencyTimeBase::SetValue(int value, engine::DateTime last) {
  Currency::SetValue(static_cast<float>(value));
  // Written after the value, because the change listener may itself set the moment to now.
  SetLastUpdateTime(last);
}

void CurrencyTimeBase::StartCountdown() {
  StopCountdown();
  routine_ = CoroutineRunner::Instance().CoroutineStart(Countdown(), engine::OwnerRef::Of(this));
}

void CurrencyTimeBase::StopCountdown() {
  if (routine_.IsRunning()) routine_.Stop();
  routine_ = {};
}

engine::Routine CurrencyTimeBase::Countdown() {
  onTimerStartOrStop.Invoke(true, false);
  int remaining = time;
  while (remaining > 0) {
    // The tick comes before the wait, so a countdown of 10 shows 9 at once, and 0 one second
    // before the unit is added.
    remaining -= 1;
    onTimerTick.Invoke(engine::TimeSpan::FromSeconds(remaining));
    time -= 1;
    co_await engine::Seconds{1.0};
  }
  // Cleared before the value changes: with the handle still running, the change listener would
  // start no new countdown, and at the cap it would stop this routine before the last event.
  routine_ = {};
  // Straight to the value: a refill is no earn and no mission gain. The change notice sees no
  // countdown and starts the next one while below the cap.
  SetFloatValue(Value() + 1.0f);
  onCurrencyUpdateByTimer.Invoke(1);
}

// CatchUp's Add also arrives here, as a gain, and goes straight to the base.
void CurrencyTimeBasePickAxe::Add(float value, SuccessAction successAction, glm::vec3 position) {
  GuardedAdd(*this, MineToolType::PickAxe, value, successAction, position);
}

void CurrencyDrill::Add(float value, SuccessAction successAction, glm::vec3 position) {
  GuardedAdd(*this, MineToolType::Drill, value, successAction, position);
}

void CurrencyBomb::Add(float value, SuccessAction successAction, glm::vec3 position) {
  GuardedAdd(*this, MineToolType::Bomb, value, successAction, position);
}

void RegisterMineCurrencyTypes() {
  using Registry = engine::TypeRegistry<Currency>;
  Registry::Register<CurrencyTimeBasePickAxe>("CurrencyTimeBasePickAxe");
  Registry::Register<CurrencyDrill>("CurrencyDrill");
  Registry::Register<CurrencyBomb>("CurrencyBomb");
  Registry::Register<MinePlayerFloor>("MinePlayerFloor");
}

}  // namespace game
