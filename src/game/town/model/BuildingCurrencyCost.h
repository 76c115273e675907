// Install price in a currency (coins, gems), taken when the building is placed.
#pragma once

#include <cstdint>

#include "game/town/model/BaseBuildingCost.h"

namespace game {

/// Data: "$type": "BuildingCurrencyCost", "currencyId" and "currencyAmount" (≥ 0) required.
class BuildingCurrencyCost : public BaseBuildingCost {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  bool CanSpendBuildingCost() const override;
  void DeductBuildingCost() const override;
  CommonSpriteHandler::SpritePtr GetCostSprite() const override;
  int GetCostAmount() const override { return currencyAmount; }
  BuildingCostType GetCostType() const override { return BuildingCostType::Currency; }
  void AddTo(BuildingCostLedger& ledger) const override;

  std::int32_t currencyId = 0;
  std::int32_t currencyAmount = 0;
};

}  // namespace game
