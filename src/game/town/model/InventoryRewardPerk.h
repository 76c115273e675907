// Upgrade perk: grants items once when its level is bought (fraction dropped); also counts as capacity of that item.
#pragma once

#include <cstdint>
#include <string>

#include "game/town/model/BaseBuildingUpgradePerk.h"

namespace game {

/// Data: "$type": "InventoryRewardPerk", "inventoryItemId" and "inventoryReward" required.
class InventoryRewardPerk : public BaseBuildingUpgradePerk {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  CommonSpriteHandler::SpritePtr GetUpgradePerkSprite() const override;
  std::string GetUpgradePerkUIStringFormat() const override { return "{0}"; }
  float GetUpgradePerkAmount() const override { return static_cast<float>(inventoryReward); }
  BuildingUpgradePerkType GetUpgradePerkType() const override {
    return BuildingUpgradePerkType::Inventory_Reward_Increase;
  }
  int GetSubjectId() const override { return inventoryItemId; }

  std::int32_t inventoryItemId = 0;
  float inventoryReward = 0.0f;
};

}  // namespace game
