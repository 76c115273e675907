// Upgrade perk: adds capacity of an inventory item (the reservoir's water capacity).
#pragma once

#include <cstdint>
#include <string>

#include "game/town/model/BaseBuildingUpgradePerk.h"

namespace game {

/// Data: "$type": "InventoryCapacityIncreasePerk", "inventoryItemId" and "capacityIncrease" required.
class InventoryCapacityIncreasePerk : public BaseBuildingUpgradePerk {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  CommonSpriteHandler::SpritePtr GetUpgradePerkSprite() const override;
  std::string GetUpgradePerkUIStringFormat() const override { return "{0}"; }
  float GetUpgradePerkAmount() const override { return static_cast<float>(capacityIncrease); }
  BuildingUpgradePerkType GetUpgradePerkType() const override {
    return BuildingUpgradePerkType::Inventory_Capacity_Increase;
  }
  int GetSubjectId() const override { return inventoryItemId; }

  std::int32_t inventoryItemId = 0;
  float capacityIncrease = 0.0f;
};

}  // namespace game
