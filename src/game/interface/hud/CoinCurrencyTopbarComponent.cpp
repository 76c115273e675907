// Coin counter: listens to the coin currency and counts with the big-number lerp.
#include "game/interface/hud/CoinCurrencyTopbarComponent.h"

#include "game/foundation/economy/BigNumberMathF.h"
#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/save/DataManager.h"

namespace game {

// Gives Zero while there is no data manager or coin currency, so a counter can be enabled before
// the save data exists.
BigNumber CoinCurrencyTopbarComponent::CoinBalance() {
  DataManager* data = DataManager::Instance();
  CoinCurrency* coins = data ? data->GetCoinCurrency() : nullptr;
  return coins ? coins->BigValue() : BigNumber::Zero;
}

void CoinCurrencyTopbarComponent::Show(const BigNumber& value) {
  if (auto* text = currencyText.Get()) text->SetText(value.ToString());
}

void CoinCurrencyTopbarComponent::SetCurrencyValue(BigNumber value) {
  currencyValue_ = value;
  Show(value);
}

void CoinCurrencyTopbarComponent::SetCurrencyValue(bool animate, float animTime, BigNumber target) {
  // Zero is a request for the balance, so it cannot force a count down to 0. The counter reaches 0
  // only when the balance itself is Zero.
  if (target.mantissa == 0 && target.exponent == 0) target = CoinBalance();
  if (!animate) {
    SetCurrencyValue(target);
    return;
  }
  // A spend raises the change and the spend listener one after the other: the second call names the
  // target the running count already heads for, and restarting from that target would cut it short.
  if (IsCounting() && target == currencyValue_) return;
  // Copied before currencyValue_ is overwritten below, since the lambda needs the old value on
  // every frame.
  const BigNumber start = currencyValue_;
  // The progress becomes a big number with exponent 0, so 0.5 is passed to the lerp as mantissa
  // 0.5.
  StartCount(animTime, [this, start, target](float t) { Show(BigNumberMathF::Lerp(start, target, BigNumber(t, 0))); });
  // The target is stored while the text is still counting. If a count from 100 to 150 is
  // interrupted by a new target of 200, the next one starts at 150, whatever the text shows.
  currencyValue_ = target;
}

void CoinCurrencyTopbarComponent::SetAndAnimateCurrencyAmount(float) {
  SetCurrencyValue(true, kCountSeconds, CoinBalance());
}

void CoinCurrencyTopbarComponent::SetDeductedCurrencyValue(float, glm::vec3) {
  SetCurrencyValue(true, kCountSeconds, CoinBalance());
}

void CoinCurrencyTopbarComponent::SetCurrencyAmount(BigNumber amount, bool isLastObject) {
  // With 100 stored, icons worth 10 each step the text to 110, 120 and so on. The last one then
  // replaces the sum with the balance, which removes any drift.
  SetCurrencyValue(currencyValue_ + amount);
  if (isLastObject) SetCurrencyValue(CoinBalance());
}

void CoinCurrencyTopbarComponent::RegisterCurrencyEvent() {
  DataManager* data = DataManager::Instance();
  Currency* currency = data ? data->GetCurrency(currencyId) : nullptr;
  if (!currency) return;
  currency->RegisterOnCurrencySpendEvent(this, &CoinCurrencyTopbarComponent::SetDeductedCurrencyValue);
  currency->RegisterOnCurrencyChangeEvent(this, &CoinCurrencyTopbarComponent::SetAndAnimateCurrencyAmount);
}

// Must name the same methods as RegisterCurrencyEvent. currencyId should not change while enabled,
// or the removal would go to a different currency than the registration.
void CoinCurrencyTopbarComponent::DeRegisterCurrencyEvent() {
  DataManager* data = DataManager::Instance();
  Currency* currency = data ? data->GetCurrency(currencyId) : nullptr;
  if (!currency) return;
  currency->RemoveOnCurrencySpendEvent(this, &CoinCurrencyTopbarComponent::SetDeductedCurrencyValue);
  currency->RemoveOnCurrencyChangeEvent(this, &CoinCurrencyTopbarComponent::SetAndAnimateCurrencyAmount);
}

// Changes made while disabled were not heard, so the balance is read afresh and shown without a
// count.
void CoinCurrencyTopbarComponent::OnEnableHook() {
  RegisterCurrencyEvent();
  SetCurrencyValue(CoinBalance());
}

void CoinCurrencyTopbarComponent::OnDisableHook() { DeRegisterCurrencyEvent(); }

}  // namespace game
