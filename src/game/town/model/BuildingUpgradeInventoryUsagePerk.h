// Upgrade perk: adds to the amount of an item the building is shown to consume.
#pragma once

#include <cstdint>
#include <string>

#include "game/town/model/BaseBuildingUpgradePerk.h"

namespace game {

/// Data: "$type": "BuildingUpgradeInventoryUsagePerk", "inventoryId" and "inventoryUsage" required.
class BuildingUpgradeInventoryUsagePerk : public BaseBuildingUpgradePerk {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  CommonSpriteHandler::SpritePtr GetUpgradePerkSprite() const override;
  std::string GetUpgradePerkUIStringFormat() const override { return "{0}"; }
  float GetUpgradePerkAmount() const override { return static_cast<float>(inventoryUsage); }
  /// Usage is shown as a total, never as a change.
  bool CanShowPerkValueDifference() const override { return false; }
  BuildingUpgradePerkType GetUpgradePerkType() const override { return BuildingUpgradePerkType::Inventory_Usage; }
  int GetSubjectId() const override { return inventoryId; }

  std::int32_t inventoryId = 0;
  float inventoryUsage = 0.0f;
};

}  // namespace game
