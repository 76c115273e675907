// Upgrade-level price in inventory items.
#include "game/town/model/BuildingUpgradeInventoryItemCost.h"

#include "engine/assets/JsonRead.h"

#include "game/town/model/BuildingCostLedger.h"
#include "game/town/model/BuildingDataReadHelpers.h"

namespace game {

// Reads the price of one upgrade level as an item id and a count of 0 or more, and leaves the
// stock work to BuildingCostLedger. CanSpendBuildingUpgradeCost judges this entry alone, while
// AddTo sums entries by item id: counts of 2 and 3 for one item become a demand for 5.
void BuildingUpgradeInventoryItemCost::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "inventoryItemId", inventoryItemId, ctx);
  building_data::ReadNonNegative(j, "inventoryItemCost", inventoryItemCost, ctx, engine::FieldMode::Required);
}

bool BuildingUpgradeInventoryItemCost::CanSpendBuildingUpgradeCost() const {
  return BuildingCostLedger::HasItem(inventoryItemId, inventoryItemCost);
}

// Checks nothing itself. Since the inventory floors at 0, an unchecked call could take less than
// the price.
void BuildingUpgradeInventoryItemCost::DeductUpgradeBuildingCost() const {
  BuildingCostLedger::SpendItem(inventoryItemId, inventoryItemCost);
}

// Null when there is no sprite handler.
CommonSpriteHandler::SpritePtr BuildingUpgradeInventoryItemCost::GetUpgradeCostSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  return sprites ? sprites->GetInventorySprite(inventoryItemId) : nullptr;
}

void BuildingUpgradeInventoryItemCost::AddTo(BuildingCostLedger& ledger) const {
  ledger.AddItem(inventoryItemId, inventoryItemCost);
}

}  // namespace game
