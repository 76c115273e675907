// A reward of an amount of one mine item (land deeds, bombs, drills, pick-axes, ...).
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "game/progression/rewards/BaseReward.h"

namespace game {

/// Goes through the foundation's mine-item currencies (DataManager::GetMineItemCurrency), so it
/// needs none of the mine's own code. Data: "$type": "MineItemReward", "mineItemId", "itemValue",
/// "useRandomRange", "randomRangeReward" ({"x", "y"}), all optional.
class MineItemReward : public BaseReward {
 public:
  MineItemReward() = default;
  MineItemReward(std::int32_t id, std::int32_t value) : mineItemId(id), itemValue(value) {}

  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  RewardType GetRewardType() const override { return RewardType::MineItem; }
  int GetRewardId() const override { return mineItemId; }
  int GetAmount() const override { return itemValue; }
  /// Adds `itemValue` to the mine item's currency; an unconfigured id logs and gives nothing.
  void GiveReward() const override;
  /// The item's float amount ≥ the amount (2.5 held is enough for 2).
  bool IsEnoughItem() const override;
  std::unique_ptr<BaseReward> GetReward() const override;
  std::string GetName() const override;
  CommonSpriteHandler::SpritePtr GetRewardImageSprite() const override;
  std::unique_ptr<BaseReward> Clone() const override;

  /// A mine item id: land deeds 1, bomb 2, drill 5, pick-axe 8, ...
  std::int32_t mineItemId = 0;
  /// Fixed amount.
  std::int32_t itemValue = 0;
  bool useRandomRange = false;
  glm::vec2 randomRangeReward{0.0f, 0.0f};
};

}  // namespace game
