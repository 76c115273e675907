// Upgrade-level price in inventory items (land deeds, water, electricity, coal), taken when the level is bought.
#pragma once

#include <cstdint>

#include "game/town/model/BaseBuildingUpgradeCost.h"

namespace game {

/// Data: "$type": "BuildingUpgradeInventoryItemCost", "inventoryItemId" and "inventoryItemCost" (≥ 0) required.
class BuildingUpgradeInventoryItemCost : public BaseBuildingUpgradeCost {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  bool CanSpendBuildingUpgradeCost() const override;
  void DeductUpgradeBuildingCost() const override;
  CommonSpriteHandler::SpritePtr GetUpgradeCostSprite() const override;
  int GetUpgradeCostAmount() const override { return inventoryItemCost; }
  BuildingUpgradeCostType GetUpgradeCostType() const override { return BuildingUpgradeCostType::Inventory_Item; }
  void AddTo(BuildingCostLedger& ledger) const override;

  std::int32_t inventoryItemId = 0;
  std::int32_t inventoryItemCost = 0;
};

}  // namespace game
