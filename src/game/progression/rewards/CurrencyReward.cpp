// A reward of one currency.
#include "game/progression/rewards/CurrencyReward.h"

#include "engine/assets/JsonRead.h"

#include "game/foundation/economy/Currency.h"
#include "game/progression/rewards/RewardCurrencies.h"

namespace game {

void CurrencyReward::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseReward::Read(j, ctx);
  engine::ReadOptional(j, "currencyID", currencyID, ctx);
  engine::ReadOptional(j, "currencyValue", currencyValue, ctx);
  engine::ReadOptional(j, "useRandomRange", useRandomRange, ctx);
  engine::ReadOptional(j, "randomRangeReward", randomRangeReward, ctx);
}

void CurrencyReward::GiveReward() const {
  // Hands out `currencyValue` even when `useRandomRange` is set. To give a drawn amount, call
  // `GetReward` first and then `GiveReward` on the object it returns.
  GiveTo(reward_currencies::CurrencyOf(currencyID), static_cast<float>(currencyValue), "currency", currencyID);
}

bool CurrencyReward::IsEnoughItem() const {
  const Currency* currency = reward_currencies::CurrencyOf(currencyID);
  // An unconfigured currency counts as not enough, even for an amount of 0.
  return currency && currency->HasEnoughValue(GetAmount());
}

std::unique_ptr<BaseReward> CurrencyReward::GetReward() const {
  // The two-argument constructor leaves `useRandomRange` false, so the result keeps its drawn
  // amount from then on. With a range of (1, 5), a draw of 3.7 becomes a fixed 3.
  return std::make_unique<CurrencyReward>(
      currencyID, ResolveAmount(currencyValue, useRandomRange, randomRangeReward.x, randomRangeReward.y));
}

std::string CurrencyReward::GetName() const {
  const Currency* currency = reward_currencies::CurrencyOf(currencyID);
  return currency ? currency->currencyName : std::string();
}

CommonSpriteHandler::SpritePtr CurrencyReward::GetRewardImageSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  return sprites ? sprites->GetCurrencySprite(currencyID) : nullptr;
}

std::unique_ptr<BaseReward> CurrencyReward::Clone() const {
  // The range is not carried over: a clone of a random reward with `currencyValue` 10 yields 10
  // from its own `GetReward` too.
  return std::make_unique<CurrencyReward>(currencyID, currencyValue);
}

}  // namespace game
