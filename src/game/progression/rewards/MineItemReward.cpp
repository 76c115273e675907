// A reward of one mine item.
#include "game/progression/rewards/MineItemReward.h"

#include "engine/assets/JsonRead.h"

#include "game/foundation/economy/Currency.h"
#include "game/progression/rewards/RewardCurrencies.h"

namespace game {

void MineItemReward::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseReward::Read(j, ctx);
  engine::ReadOptional(j, "mineItemId", mineItemId, ctx);
  engine::ReadOptional(j, "itemValue", itemValue, ctx);
  engine::ReadOptional(j, "useRandomRange", useRandomRange, ctx);
  engine::ReadOptional(j, "randomRangeReward", randomRangeReward, ctx);
}

void MineItemReward::GiveReward() const {
  // The amount is passed as a float, which holds whole numbers exactly up to 16777216; larger ones
  // may be rounded. The range plays no part here.
  GiveTo(reward_currencies::MineItemOf(mineItemId), static_cast<float>(itemValue), "mine item", mineItemId);
}

bool MineItemReward::IsEnoughItem() const {
  // A null result, for an id that is not configured, makes the answer false.
  const Currency* currency = reward_currencies::MineItemOf(mineItemId);
  // The float amount is compared, so a held 2.5 covers an amount of 2.
  return currency && currency->Value() >= static_cast<float>(GetAmount());
}

std::unique_ptr<BaseReward> MineItemReward::GetReward() const {
  // Each call draws again, so keep the returned object if the amount shown and the amount given
  // must match. With a range of (2, 4), a draw of 3.9 gives 3.
  return std::make_unique<MineItemReward>(
      mineItemId, ResolveAmount(itemValue, useRandomRange, randomRangeReward.x, randomRangeReward.y));
}

std::string MineItemReward::GetName() const {
  const Currency* currency = reward_currencies::MineItemOf(mineItemId);
  return currency ? currency->currencyName : std::string();
}

CommonSpriteHandler::SpritePtr MineItemReward::GetRewardImageSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  // The icon is looked up apart from the currency, so it does not depend on the item being
  // configured there.
  return sprites ? sprites->GetMineItemSprite(mineItemId) : nullptr;
}

std::unique_ptr<BaseReward> MineItemReward::Clone() const {
  // Copies id and fixed amount only; the clone has its range switched off.
  return std::make_unique<MineItemReward>(mineItemId, itemValue);
}

}  // namespace game
