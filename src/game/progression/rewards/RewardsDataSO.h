// A data asset holding rewards that are handed out together.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/progression/rewards/BaseReward.h"

namespace game {

/// Data: "rewards" (list of rewards with "$type").
class RewardsDataSO {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
  /// Gives each reward of `rewards` in order.
  void GiveRewards() const;

  std::vector<std::shared_ptr<BaseReward>> rewards;
};

}  // namespace game
