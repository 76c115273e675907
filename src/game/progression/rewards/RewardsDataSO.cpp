// A list of rewards handed out together.
#include "game/progression/rewards/RewardsDataSO.h"

#include "engine/assets/JsonRead.h"

namespace game {

void RewardsDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  RegisterRewardTypes();
  engine::ReadOptional(j, "rewards", rewards, ctx);
}

void RewardsDataSO::GiveRewards() const {
  for (const auto& reward : rewards)
    if (reward) reward->GiveReward();
}

}  // namespace game
