// Upgrade perk: adds seats (restaurant) or trolleys (supermarket).
#pragma once

#include <cstdint>
#include <string>

#include "game/town/model/BaseBuildingUpgradePerk.h"

namespace game {

/// Data: "$type": "SeatsCapacityIncreaseUpgradePerk", "seatsCapacityIncrease" required.
class SeatsCapacityIncreaseUpgradePerk : public BaseBuildingUpgradePerk {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  CommonSpriteHandler::SpritePtr GetUpgradePerkSprite() const override;
  // {0} stands for the amount, shown without a unit.
  std::string GetUpgradePerkUIStringFormat() const override { return "{0}"; }
  // The perk interface deals in floats; whole numbers convert exactly up to 16,777,216, far beyond
  // any seat count.
  float GetUpgradePerkAmount() const override { return static_cast<float>(seatsCapacityIncrease); }
  BuildingUpgradePerkType GetUpgradePerkType() const override {
    // Also the key GetUpgradePerkSprite uses, so changing it changes the icon too.
    return BuildingUpgradePerkType::Seats_Capacity_Increase;
  }

  std::int32_t seatsCapacityIncrease = 0;
};

}  // namespace game
