#include "game/town/buildings/BaseBuildingUI.h"

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/IGlobalCurrencyMultiplierIncreaseData.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenDataSO.h"
#include "game/town/model/TovrenLoader.h"

namespace game {

void BaseBuildingUI::InitializeBuildingUI(BaseCityBuilding& building) { baseCityBuilding = &building; }

BaseCityBuilding* BaseBuildingUI::GetBaseCityBuilding() const { return baseCityBuilding.Get(); }

void BaseBuildingUI::CheckForGlobalCurrencyMultiplier() {
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* tovren = loader ? loader->GetTovren() : nullptr;
  hasGlobalCurrencyMultiplier = false;
  totalCurrencyMultiplier = 1.0f;
  if (!tovren) return;
  // Every bank in the town adds to the income (TovrenCurrencyCalculator), so the label shows the
  // sum the income applies, by the same rule.
  tovren->ForEachBuilding([&](BuildingSlot&, BaseCityBuilding& building) {
    const auto& data = building.GetBaseCityBuildingDataSO();
    if (const auto* bank = data ? data->As<IGlobalCurrencyMultiplierIncreaseData>() : nullptr) {
      hasGlobalCurrencyMultiplier = true;
      totalCurrencyMultiplier += bank->GetCurrencyMultiplierIncreaseAmount();
    }
  });
}

}  // namespace game
