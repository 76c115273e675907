// Install price in inventory items (land deeds, water, electricity, coal), taken at placement.
#pragma once

#include <cstdint>

#include "game/town/model/BaseBuildingCost.h"

namespace game {

/// Data: "$type": "BuildingInventoryItemCost", "inventoryItemId" and "inventoryItemCost" (≥ 0) required.
class BuildingInventoryItemCost : public BaseBuildingCost {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  bool CanSpendBuildingCost() const override;
  void DeductBuildingCost() const override;
  CommonSpriteHandler::SpritePtr GetCostSprite() const override;
  int GetCostAmount() const override { return inventoryItemCost; }
  BuildingCostType GetCostType() const override { return BuildingCostType::Inventory_Item; }
  void AddTo(BuildingCostLedger& ledger) const override;

  std::int32_t inventoryItemId = 0;
  std::int32_t inventoryItemCost = 0;
};

}  // namespace game
