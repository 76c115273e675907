/*
 * Fills one usage row from a building slot: the building's icon and name first, then the resource
 * label and the amount used. The amount is computed by the building data from the facility levels
 * saved for the slot. Missing data or an unsupported item type ends the fill early.
 */
#include "game/town/screens/SingleBuildingResourceUsageView.h"

#include "engine/text/NumberFormat.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/InventoryItemType.h"
#include "game/town/screens/BuildingsUpgradeViewSprites.h"

namespace game {

void SingleBuildingResourceUsageView::SetView(const BuildingSlot& slot, int inventoryItemType) {
  const BaseCityBuilding* building = slot.CityBuilding();
  // The conditional yields a temporary; binding it to a const reference keeps it alive until the
  // function returns.
  const auto& data = building ? building->GetBaseCityBuildingDataSO() : nullptr;
  if (!data) return;
  if (engine::ui::Image* icon = _buildingIcon.Get()) icon->SetSprite(BuildingsUpgradeViewSprite(data->buildingIcon));
  if (engine::ui::Text* name = _buidingName.Get()) name->SetText(data->buildingName);

  const char* resourceName = nullptr;
  if (inventoryItemType == static_cast<int>(InventoryItemType::Water)) resourceName = kWaterConsumptionText;
  else if (inventoryItemType == static_cast<int>(InventoryItemType::Electricity))
    resourceName = kElectricityDistributionText;
  if (!resourceName) return;
  if (engine::ui::Text* text = _resourceName.Get()) text->SetText(resourceName);

  if (UIImageTextView* amount = _imageTextView.Get()) {
    const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
    const auto levels = slot.GetTovrenBuildingSlotPlayerData();
    // A slot without a saved record is counted with an empty set of levels, so the row still gets
    // an amount.
    const float used = data->GetTotalInventoryUsedCount(
        inventoryItemType, levels ? levels->buildingFacilityUpgradesData : BaseCityBuildingDataSO::SavedLevels{});
    amount->SetView(sprites ? sprites->GetInventorySprite(inventoryItemType) : nullptr, engine::ToString(used));
  }
}

}  // namespace game
