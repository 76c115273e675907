/*
 * Keeps a stored copy of the currency and amount that TovrenCurrencyCalculator works out for one
 * building. The pair is computed on binding, on refresh, and on each multiplier update heard while
 * the component is enabled. Readers therefore get the last computed values without starting a
 * calculation.
 */
#include "game/town/buildings/ServicesCurrencyProductionComponent.h"

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"

namespace game {

void ServicesCurrencyProductionComponent::OnEnable() {
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Add(
      this, &ServicesCurrencyProductionComponent::OnCurrencyMultiplierUpdated);
}

void ServicesCurrencyProductionComponent::OnDisable() {
  TovrenCurrencyCalculator::onCurrencyMultiplierUpdated.Remove(
      this, &ServicesCurrencyProductionComponent::OnCurrencyMultiplierUpdated);
}

void ServicesCurrencyProductionComponent::InitComponent(BaseCityBuilding& baseCityMapBuilding) {
  // Binding goes first, because the calculation below needs the bound building.
  BaseCityBuildingComponent::InitComponent(baseCityMapBuilding);
  SetCurrencyGenerationData();
}

void ServicesCurrencyProductionComponent::SetCurrencyGenerationData() {
  BaseCityBuilding* building = _myCityMapBuilding.Get();
  // Without a building the stored pair stays as it was, at first -1 and 0.
  if (!building) return;
  const auto [currency, amount] = TovrenCurrencyCalculator::GetCurrencyGenerationData(*building);
  targetCurrency_ = currency;
  currencyGenerationPerHour_ = amount;
}

}  // namespace game
