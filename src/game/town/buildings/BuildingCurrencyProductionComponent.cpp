/*
 * Pays a building's income in whole cycles: a routine fills a progress value from 0 to 1, pays the
 * current amount and starts over. Currency and amount come from the calculator and are read again
 * on initialisation, refresh or a multiplier change, while the routine keeps running.
 */
#include "game/town/buildings/BuildingCurrencyProductionComponent.h"

#include "engine/time/Time.h"

#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/DataManager.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/model/TovrenManager.h"

namespace game {

void BuildingCurrencyProductionComponent::OnEnable() {
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Add(
      this, &BuildingCurrencyProductionComponent::OnCurrencyMultiplierUpdated);
}

void BuildingCurrencyProductionComponent::OnDisable() {
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Remove(
      this, &BuildingCurrencyProductionComponent::OnCurrencyMultiplierUpdated);
}

void BuildingCurrencyProductionComponent::InitComponent(BaseCityBuilding& baseCityMapBuilding) {
  BaseCityBuildingComponent::InitComponent(baseCityMapBuilding);
  SetCurrencyGenerationData();
  // Initialisation can repeat, and a second routine would advance the same progress and pay as
  // well, so a running one is left alone.
  if (CanInitComponent() && !productionRoutine_.IsRunning()) productionRoutine_ = StartRoutine(ProductionRoutine());
}

void BuildingCurrencyProductionComponent::RefreshComponent() {
  // The new amount is stored before listeners are told, so they read current values.
  SetCurrencyGenerationData();
  actionToCallOnRefresh_.Invoke();
}

void BuildingCurrencyProductionComponent::OnCurrencyMultiplierUpdated() { RefreshComponent(); }

void BuildingCurrencyProductionComponent::SetCurrencyGenerationData() {
  BaseCityBuilding* building = _myCityMapBuilding.Get();
  // Without a building the previous currency and amount stay in place.
  if (!building) return;
  const auto [currency, amount] = TovrenCurrencyCalculator::GetCurrencyGenerationData(*building);
  targetCurrency_ = currency;
  currencyGenerationPerHour_ = amount;
}

engine::Routine BuildingCurrencyProductionComponent::ProductionRoutine() {
  currencyGenerationProgress_ = 0;
  // Progress per second at time scale 1. If the constant were 60, a 0.03 second frame would add
  // 0.0005 and a cycle would take about 60 seconds.
  const float rate = 1.0f / TovrenManager::Tovren_Hour_Time_Per_RealSecond;
  for (;;) {
    while (currencyGenerationProgress_ <= 1.0f) {
      currencyGenerationProgress_ += rate * engine::Time::deltaTime() * TovrenManager::TovrenTimeScale();
      actionToCallOnProgress_.Invoke(currencyGenerationProgress_);
      co_await engine::NextFrame{};
    }
    // The last step can overshoot, say to 1.01, and listeners have already received that value. It
    // is cut to 1 and shown full for one frame before the payment; the excess isn't carried into
    // the next cycle.
    currencyGenerationProgress_ = 1;
    actionToCallOnProgress_.Invoke(1.0f);
    co_await engine::NextFrame{};
    // The amount paid is the one current now; a change in mid-hour does not touch the progress.
    if (DataManager* data = DataManager::Instance())
      if (Currency* currency = data->GetCurrency(targetCurrency_)) currency->Add(currencyGenerationPerHour_);
    actionToCallOnCurrencyGenerationComplete_.Invoke();
    currencyGenerationProgress_ = 0;
  }
}

}  // namespace game
