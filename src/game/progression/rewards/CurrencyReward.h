// A reward of an amount of one currency (coins, gems, population).
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "game/progression/rewards/BaseReward.h"

namespace game {

/// Data: "$type": "CurrencyReward", "currencyID", "currencyValue", "useRandomRange" and
/// "randomRangeReward" ({"x", "y"}), all optional (zero or false).
class CurrencyReward : public BaseReward {
 public:
  CurrencyReward() = default;
  CurrencyReward(std::int32_t id, std::int32_t value) : currencyID(id), currencyValue(value) {}

  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  RewardType GetRewardType() const override { return RewardType::Currency; }
  int GetRewardId() const override { return currencyID; }
  int GetAmount() const override { return currencyValue; }
  /// Adds `currencyValue` to the currency of `currencyID`; an unconfigured id logs and gives nothing.
  void GiveReward() const override;
  bool IsEnoughItem() const override;
  std::unique_ptr<BaseReward> GetReward() const override;
  std::string GetName() const override;
  CommonSpriteHandler::SpritePtr GetRewardImageSprite() const override;
  std::unique_ptr<BaseReward> Clone() const override;

  /// A CurrencyType value: 1 coins, 2 gems, 3 population.
  std::int32_t currencyID = 0;
  /// Fixed amount.
  std::int32_t currencyValue = 0;
  /// When set, GetReward draws the amount from `randomRangeReward` instead.
  bool useRandomRange = false;
  /// Lower (x) and upper (y) bound of the drawn amount, both included.
  glm::vec2 randomRangeReward{0.0f, 0.0f};
};

}  // namespace game
