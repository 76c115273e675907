// Install requirement: hold at least an amount of a currency (nothing is taken).
#pragma once

#include <cstdint>

#include "game/town/model/BaseBuildingRequirement.h"

namespace game {

/// Data: "$type": "BuildingCurrencyRequirement", "requiredCurrencyId" and "requiredCurrencyAmount" (≥ 0)
/// required. Population (currency 3) is the usual one: "a town of 20 people".
class BuildingCurrencyRequirement : public BaseBuildingRequirement {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  /// Exactly the amount is enough.
  bool IsBuildingRequirementMet() const override;
  CommonSpriteHandler::SpritePtr GetRequirementSprite() const override;
  int GetRequirementAmount() const override { return requiredCurrencyAmount; }
  BuildingRequirementType GetRequirementType() const override { return BuildingRequirementType::Currency; }

  std::int32_t requiredCurrencyId = 0;
  std::int32_t requiredCurrencyAmount = 0;
};

}  // namespace game
