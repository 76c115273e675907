// Upgrade perk: adds seconds to one serving: the track's default sets the serve time and faster levels are negative.
#pragma once

#include <cstdint>
#include <string>

#include "game/town/model/BaseBuildingUpgradePerk.h"

namespace game {

/// Data: "$type": "ServiceSpeedIncreaseUpgradePerk", "serviceSpeedIncrease" required.
class ServiceSpeedIncreaseUpgradePerk : public BaseBuildingUpgradePerk {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  CommonSpriteHandler::SpritePtr GetUpgradePerkSprite() const override;
  std::string GetUpgradePerkUIStringFormat() const override { return "{0} s"; }
  float GetUpgradePerkAmount() const override { return static_cast<float>(serviceSpeedIncrease); }
  BuildingUpgradePerkType GetUpgradePerkType() const override {
    return BuildingUpgradePerkType::Service_Speed_Increase;
  }

  float serviceSpeedIncrease = 0.0f;
};

}  // namespace game
