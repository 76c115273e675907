// Install price in inventory items.
#include "game/town/model/BuildingInventoryItemCost.h"

#include "engine/assets/JsonRead.h"

#include "game/town/model/BuildingCostLedger.h"
#include "game/town/model/BuildingDataReadHelpers.h"

namespace game {

// Reads an item id and a count of 0 or more, and leaves the stock work to BuildingCostLedger.
// CanSpendBuildingCost sees only this entry, so two entries for the same item can each pass on
// stock that covers one; AddTo merges them into a single total per item id.
void BuildingInventoryItemCost::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "inventoryItemId", inventoryItemId, ctx);
  building_data::ReadNonNegative(j, "inventoryItemCost", inventoryItemCost, ctx, engine::FieldMode::Required);
}

bool BuildingInventoryItemCost::CanSpendBuildingCost() const {
  return BuildingCostLedger::HasItem(inventoryItemId, inventoryItemCost);
}

// Checks nothing itself. Since the inventory floors at 0, an unchecked call could take less than
// the price.
void BuildingInventoryItemCost::DeductBuildingCost() const {
  BuildingCostLedger::SpendItem(inventoryItemId, inventoryItemCost);
}

// Null when there is no sprite handler.
CommonSpriteHandler::SpritePtr BuildingInventoryItemCost::GetCostSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  return sprites ? sprites->GetInventorySprite(inventoryItemId) : nullptr;
}

void BuildingInventoryItemCost::AddTo(BuildingCostLedger& ledger) const {
  ledger.AddItem(inventoryItemId, inventoryItemCost);
}

}  // namespace game
