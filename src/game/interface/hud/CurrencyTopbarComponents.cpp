// Plain currency counter: listens to one currency and counts in whole numbers.
#include "game/interface/hud/CurrencyTopbarComponents.h"

#include <cmath>

#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/DataManager.h"

namespace game {
namespace {

// Looked up at each use instead of being cached, so a currency that becomes available later is
// picked up.
Currency* CurrencyOf(int id) {
  DataManager* data = DataManager::Instance();
  return data ? data->GetCurrency(id) : nullptr;
}

}  // namespace

float CurrencyTopbarComponents::CurrentAmount() const {
  Currency* currency = CurrencyOf(currencyId);
  return currency ? currency->Value() : 0.0f;
}

void CurrencyTopbarComponents::Show(double value) {
  if (auto* text = currencyText.Get()) text->SetText(WholeNumberText(value));
}

void CurrencyTopbarComponents::SetCurrencyValue(float value) {
  // The fraction is kept and only the text is truncated: 12.9 is stored as it is and shows as
  // "12".
  currencyValue_ = value;
  Show(value);
}

void CurrencyTopbarComponents::SetCurrencyValue(bool animate, float animTime, int target) {
  float end = static_cast<float>(target);
  // A target of -1 with an amount of 12.9 gives 12, so a count ends on the whole number that the
  // text shows.
  if (target < 0) end = std::trunc(CurrentAmount());
  if (!animate) {
    SetCurrencyValue(end);
    return;
  }
  // Same rule as the coin counter: a second call for the running count's own target changes nothing.
  if (IsCounting() && end == currencyValue_) return;
  const double start = currencyValue_;
  // From 10 to 20 at progress 0.25 the value is 12.5 and the text "12". Start is a double, so the
  // steps between large amounts are not rounded to float.
  StartCount(animTime, [this, start, end](float t) { Show(start + (end - start) * t); });
  // Stored at once, so the check above can recognise a repeated target, and the next count starts
  // from here.
  currencyValue_ = end;
}

void CurrencyTopbarComponents::SetAndAnimateCurrencyAmount(float value) {
  // Amounts beyond the int range cannot be targets; they show as the current amount instead.
  const float whole = std::trunc(value);
  // As a float the limit rounds up to 2147483648, so the strict comparison is needed to keep the
  // cast within int: the largest float that passes is 2147483520. NaN and infinity fail the first
  // test.
  const bool fits = std::isfinite(whole) && whole >= 0 && whole < 2147483647.0f;
  // The -1 makes SetCurrencyValue read the currency's amount itself.
  SetCurrencyValue(true, kCountSeconds, fits ? static_cast<int>(whole) : -1);
}

// The spent amount is not subtracted from the stored value. Reading the currency again gives the
// same target however many spends were heard.
void CurrencyTopbarComponents::SetDeductedCurrencyValue(float, glm::vec3) { SetCurrencyValue(true, kCountSeconds, -1); }

void CurrencyTopbarComponents::SetCurrencyAmount(int amount, bool isLastObject) {
  // Adds to the stored value, so calls in a row build up: 5, then 6, then 7 for amounts of 1. The
  // last object settles on the currency's real amount.
  SetCurrencyValue(currencyValue_ + static_cast<float>(amount));
  if (isLastObject) SetCurrencyValue(CurrentAmount());
}

void CurrencyTopbarComponents::RegisterCurrencyEvent() {
  Currency* currency = CurrencyOf(currencyId);
  if (!currency) return;
  currency->RegisterOnCurrencySpendEvent(this, &CurrencyTopbarComponents::SetDeductedCurrencyValue);
  currency->RegisterOnCurrencyChangeEvent(this, &CurrencyTopbarComponents::SetAndAnimateCurrencyAmount);
}

// Mirrors the registration, and relies on currencyId being the same as when the counter was
// enabled.
void CurrencyTopbarComponents::DeRegisterCurrencyEvent() {
  Currency* currency = CurrencyOf(currencyId);
  if (!currency) return;
  currency->RemoveOnCurrencySpendEvent(this, &CurrencyTopbarComponents::SetDeductedCurrencyValue);
  currency->RemoveOnCurrencyChangeEvent(this, &CurrencyTopbarComponents::SetAndAnimateCurrencyAmount);
}

// Shows the amount directly, since changes made while disabled did not reach the listeners.
void CurrencyTopbarComponents::OnEnableHook() {
  RegisterCurrencyEvent();
  SetCurrencyValue(CurrentAmount());
}

// Only the listeners are removed here. The base class stops a running count after this hook
// returns.
void CurrencyTopbarComponents::OnDisableHook() { DeRegisterCurrencyEvent(); }

}  // namespace game
