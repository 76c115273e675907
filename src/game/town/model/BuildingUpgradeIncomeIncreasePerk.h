// Upgrade perk: adds to a producing building's hourly amount of one currency (coins per town hour).
#pragma once

#include <cstdint>
#include <string>

#include "game/town/model/BaseBuildingUpgradePerk.h"

namespace game {

/// Data: "$type": "BuildingUpgradeIncomeIncreasePerk", "currencyId" and "incomeIncrease" required.
class BuildingUpgradeIncomeIncreasePerk : public BaseBuildingUpgradePerk {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  CommonSpriteHandler::SpritePtr GetUpgradePerkSprite() const override;
  std::string GetUpgradePerkUIStringFormat() const override { return "{0}/h"; }
  float GetUpgradePerkAmount() const override { return static_cast<float>(incomeIncrease); }
  BuildingUpgradePerkType GetUpgradePerkType() const override { return BuildingUpgradePerkType::Income_Increase; }
  int GetSubjectId() const override { return currencyId; }

  std::int32_t currencyId = 0;
  float incomeIncrease = 0.0f;
};

}  // namespace game
