// Upgrade perk: adds servers (chefs) or cashiers.
#pragma once

#include <cstdint>
#include <string>

#include "game/town/model/BaseBuildingUpgradePerk.h"

namespace game {

/// Data: "$type": "ServerCountIncreaseUpgradePerk", "serverCountIncrease" required.
class ServerCountIncreaseUpgradePerk : public BaseBuildingUpgradePerk {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  CommonSpriteHandler::SpritePtr GetUpgradePerkSprite() const override;
  // The amount fills {0} with no unit after it.
  std::string GetUpgradePerkUIStringFormat() const override { return "{0}"; }
  // Converted for the shared float interface; exact for whole numbers up to 16,777,216.
  float GetUpgradePerkAmount() const override { return static_cast<float>(serverCountIncrease); }
  // Doubles as the sprite key, so a different type here also means a different icon.
  BuildingUpgradePerkType GetUpgradePerkType() const override { return BuildingUpgradePerkType::Server_Count_Increase; }

  std::int32_t serverCountIncrease = 0;
};

}  // namespace game
