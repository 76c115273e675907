// Upgrade-level price in a currency (coins, gems), taken when the level is bought.
#pragma once

#include <cstdint>

#include "game/town/model/BaseBuildingUpgradeCost.h"

namespace game {

/// Data: "$type": "BuildingUpgradeCurrencyCost", "currencyId" and "currencyAmount" (≥ 0) required.
class BuildingUpgradeCurrencyCost : public BaseBuildingUpgradeCost {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  bool CanSpendBuildingUpgradeCost() const override;
  void DeductUpgradeBuildingCost() const override;
  CommonSpriteHandler::SpritePtr GetUpgradeCostSprite() const override;
  int GetUpgradeCostAmount() const override { return currencyAmount; }
  BuildingUpgradeCostType GetUpgradeCostType() const override { return BuildingUpgradeCostType::Currency; }
  void AddTo(BuildingCostLedger& ledger) const override;

  std::int32_t currencyId = 0;
  std::int32_t currencyAmount = 0;
};

}  // namespace game
