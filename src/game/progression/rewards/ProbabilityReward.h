// A weighted table of reward options; one option is chosen per draw.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/progression/rewards/BaseReward.h"

namespace game {

/// One option: the rewards handed out together and the option's weight.
/// Data: "rewardsToGive" (list of rewards with "$type"), "rewardProbability" (float), both optional.
struct ProbabilityRewardInfo {
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
  /// Gives each definition of `rewardsToGive` in order, with its fixed amount.
  void GiveReward() const;

  std::vector<std::shared_ptr<BaseReward>> rewardsToGive;
  float rewardProbability = 0.0f;
};

/// The weights are not normalised: a draw r in [0, 1] walks the options in order, taking the first
/// whose weight is ≥ what is left of r; mass left over when the weights add up to less than 1 goes
/// to the first option, and options past a running sum of 1 are never chosen.
/// Data: "probabilityRewardInfos" (list of options).
struct ProbabilityReward {
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// Fresh copies of the chosen option's rewards, amounts resolved, in the option's order. An empty
  /// table logs a warning and gives an empty list.
  std::vector<std::unique_ptr<BaseReward>> GetReward() const;
  /// The chosen option's own definitions; empty (after a warning) for an empty table.
  const std::vector<std::shared_ptr<BaseReward>>& SelectRewardsToGive() const;
  /// Index of the option a draw `r` chooses; -1 for an empty table. Takes no draw itself.
  int ChooseOption(float r) const;

  std::vector<ProbabilityRewardInfo> probabilityRewardInfos;
};

}  // namespace game
