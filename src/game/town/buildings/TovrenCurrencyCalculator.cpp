/*
 * Turns a building's base amount and upgrade perks into hourly income, scaled by one multiplier
 * shared by the whole town. The multiplier is cached in static state: it is summed from the loaded
 * town when the manager awakes and after each install or upgrade event, and income queries only
 * read it. Listeners are told only when the sum differs from the previous one, so they can keep
 * their own copy of the amount.
 */
#include "game/town/buildings/TovrenCurrencyCalculator.h"

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/BuildingUpgradeIncomeIncreasePerk.h"
#include "game/town/model/ICurrencyProductionData.h"
#include "game/town/model/IGlobalCurrencyMultiplierIncreaseData.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

namespace game {

// With base 100, perks worth 20 and a multiplier of 1.5 the result is (100 + 20) × 1.5 = 180. The
// multiplier also scales the perks, not just the base.
std::pair<int, float> TovrenCurrencyCalculator::GetCurrencyGenerationData(const BaseCityBuilding& building) {
  const auto& data = building.GetBaseCityBuildingDataSO();
  const auto* production = data ? data->As<ICurrencyProductionData>() : nullptr;
  if (!production) return {-1, 0.0f};
  const int currency = production->GetProductionCurrencyId();
  const float amount =
      production->GetBaseProductionCurrencyAmountPerHour() + GetIncomeIncreaseOfBuildingUpgrades(building, currency);
  return {currency, amount * currencyIncomeGlobalMultiplier};
}

float TovrenCurrencyCalculator::GetIncomeIncreaseOfBuildingUpgrades(const BaseCityBuilding& building, int currencyId) {
  BuildingSlot* slot = building.GetBuildingSlot();
  // Without a slot that holds a building there are no perks to count, so the caller is left with
  // the base amount.
  if (!slot || !slot->CityBuilding() || !building.GetBaseCityBuildingDataSO()) return 0;
  const auto levels = building.SavedLevels();
  const auto& tracks = building.GetBaseCityBuildingDataSO()->GetUpgradeTracks();
  float total = 0;
  // The track's position is also the index of its saved level, so an empty track is skipped
  // without shifting the ones after it.
  for (std::size_t i = 0; i < tracks.size(); ++i)
    if (tracks[i])
      total += tracks[i]->GetIncomeIncreaseOfLevels(currencyId,
                                                    BaseCityBuildingDataSO::GetSavedLevel(levels, static_cast<int>(i)));
  return total;
}

void TovrenCurrencyCalculator::CalculateAndSetCurrentCurrencyIncomeGlobalMultiplier() {
  float multiplier = 1;
  TovrenLoader* loader = TovrenLoader::Instance();
  if (Tovren* tovren = loader ? loader->GetTovren() : nullptr) {
    tovren->ForEachBuilding([&](BuildingSlot&, BaseCityBuilding& building) {
      const auto& data = building.GetBaseCityBuildingDataSO();
      if (const auto* bank = data ? data->As<IGlobalCurrencyMultiplierIncreaseData>() : nullptr)
        multiplier += bank->GetCurrencyMultiplierIncreaseAmount();
    });
  }
  // Both statics are written before the event goes out, so a listener reads the new multiplier,
  // and a recomputation it triggers with the same sum raises nothing further.
  currencyIncomeGlobalMultiplier = multiplier;
  const bool changed = multiplier != lastCurrencyIncomeGlobalMultiplier;
  lastCurrencyIncomeGlobalMultiplier = multiplier;
  if (changed) RaiseOnCurrencyMultiplierUpdated();
}

void TovrenCurrencyCalculator::RaiseOnCurrencyMultiplierUpdated() { onCurrencyMultiplierUpdated.Raise(); }

void TovrenCurrencyCalculator::ResetForTesting() {
  currencyIncomeGlobalMultiplier = 1;
  lastCurrencyIncomeGlobalMultiplier = 1;
  onCurrencyMultiplierUpdated.Clear();
}

void TovrenCurrencyCalculator::OnManagerAwake() {
  // The multiplier has to be ready before loading is reported done.
  CalculateAndSetCurrentCurrencyIncomeGlobalMultiplier();
  OnLoadingDone();
}

void TovrenCurrencyCalculator::OnEnable() {
  TovrenManager::onBuildingInstalled.Add(this, &TovrenCurrencyCalculator::OnTownChanged);
  TovrenManager::onBuildingUpgraded.Add(this, &TovrenCurrencyCalculator::OnTownChanged);
}

// Mirrors OnEnable; the two town events must be removed here in the same pairs they were added.
void TovrenCurrencyCalculator::OnDisable() {
  TovrenManager::onBuildingInstalled.Remove(this, &TovrenCurrencyCalculator::OnTownChanged);
  TovrenManager::onBuildingUpgraded.Remove(this, &TovrenCurrencyCalculator::OnTownChanged);
}

void TovrenCurrencyCalculator::OnTownChanged(BuildingSlot*) { CalculateAndSetCurrentCurrencyIncomeGlobalMultiplier(); }

}  // namespace game
