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
  if (!tovren) {
    hasGlobalCurrencyMultiplier = false;
    return;
  }
  totalCurrencyMultiplier = 1.0f;
  const auto& data = tovren->GetTovrenDataSO();
  for (const auto& handle : tovren->CityBuildingSlots()) {
    BuildingSlot* slot = handle.Get();
    if (!slot) continue;
    const auto record = slot->GetTovrenBuildingSlotPlayerData();
    if (!record) continue;
    const auto definition = data ? data->GetBuildingDataOf(record->tovrenSlotBuildingId) : nullptr;
    if (!definition || slot->IsBuildingSlotEmpty()) continue;
    // Only the first bank of the town counts, as the town's income calculation does.
    if (const auto* bank = dynamic_cast<const IGlobalCurrencyMultiplierIncreaseData*>(definition.get())) {
      hasGlobalCurrencyMultiplier = true;
      totalCurrencyMultiplier = 1.0f + bank->GetCurrencyMultiplierIncreaseAmount();
      return;
    }
  }
  hasGlobalCurrencyMultiplier = false;
}

}  // namespace game
