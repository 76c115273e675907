// Upgrade perk: adds spots to a service building's entrance queue.
#pragma once

#include <cstdint>
#include <string>

#include "game/town/model/BaseBuildingUpgradePerk.h"

namespace game {

/// Data: "$type": "WaitingQueueLengthIncreaseUpgradePerk", "waitingQueueIncrease" required.
class WaitingQueueLengthIncreaseUpgradePerk : public BaseBuildingUpgradePerk {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  CommonSpriteHandler::SpritePtr GetUpgradePerkSprite() const override;
  std::string GetUpgradePerkUIStringFormat() const override { return "{0}"; }
  float GetUpgradePerkAmount() const override { return static_cast<float>(waitingQueueIncrease); }
  BuildingUpgradePerkType GetUpgradePerkType() const override {
    return BuildingUpgradePerkType::Waiting_Queue_Length_Increase;
  }

  std::int32_t waitingQueueIncrease = 0;
};

}  // namespace game
