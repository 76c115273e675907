// Weighted reward tables.
#include "game/progression/rewards/ProbabilityReward.h"

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

#include "game/foundation/util/Random.h"

namespace game {

void ProbabilityRewardInfo::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // The kinds must be registered before the list is read, because its entries are created by their
  // "$type".
  RegisterRewardTypes();
  engine::ReadOptional(j, "rewardsToGive", rewardsToGive, ctx);
  engine::ReadOptional(j, "rewardProbability", rewardProbability, ctx);
}

void ProbabilityRewardInfo::GiveReward() const {
  for (const auto& reward : rewardsToGive)
    if (reward) reward->GiveReward();
}

void ProbabilityReward::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "probabilityRewardInfos", probabilityRewardInfos, ctx);
}

int ProbabilityReward::ChooseOption(float r) const {
  if (probabilityRewardInfos.empty()) return -1;
  for (std::size_t i = 0; i < probabilityRewardInfos.size(); ++i) {
    const float p = probabilityRewardInfos[i].rewardProbability;
    // With weights 0.2, 0.5, 0.3 and r = 0.6, the first option leaves 0.4, which is within 0.5, so
    // index 1 is chosen.
    if (r <= p) return static_cast<int>(i);
    r -= p;
  }
  // With weights 0.2 and 0.3 and r = 0.9, 0.4 is left after the last option, and the first one is
  // taken.
  return 0;
}

const std::vector<std::shared_ptr<BaseReward>>& ProbabilityReward::SelectRewardsToGive() const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<std::shared_ptr<BaseReward>> kNone;
  const int chosen = ChooseOption(Random::Value());
  if (chosen < 0) {
    engine::Log::Warning("ProbabilityReward has no options; nothing to give");
    return kNone;
  }
  // Refers into the table itself, so it must not be held across a change to the table.
  return probabilityRewardInfos[static_cast<std::size_t>(chosen)].rewardsToGive;
}

std::vector<std::unique_ptr<BaseReward>> ProbabilityReward::GetReward() const {
  std::vector<std::unique_ptr<BaseReward>> result;
  // The selection runs once for the whole loop, so all results come from one option.
  for (const auto& reward : SelectRewardsToGive())
    if (reward) result.push_back(reward->GetReward());
  return result;
}

}  // namespace game
