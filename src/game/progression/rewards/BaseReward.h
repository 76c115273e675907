// Base of the reward family: an amount of one currency or mine item that can hand itself out.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/progression/rewards/RewardType.h"

namespace game {

class Currency;

/// A plain record inside data assets and components, written in data with "$type" (see
/// RegisterRewardTypes). Definitions are never changed at run time; GetReward and Clone return new
/// objects owned by the caller. Main thread only.
class BaseReward {
 public:
  virtual ~BaseReward() = default;

  /// Asset reader; kinds read their own fields.
  virtual void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// Kind of what is given. Base: Currency.
  virtual RewardType GetRewardType() const { return RewardType::Currency; }
  /// Currency id or mine item id. Base: 0.
  virtual int GetRewardId() const { return 0; }
  /// Fixed amount. Base: 0.
  virtual int GetAmount() const { return 0; }
  /// Adds the fixed amount through the currency's own Add (earn listeners and mission tracking hear
  /// it). Base: nothing.
  virtual void GiveReward() const {}
  /// Whether the player holds at least the amount. Base: false.
  virtual bool IsEnoughItem() const { return false; }
  /// A new fixed reward with the amount resolved (drawn afresh from the range when it is used).
  virtual std::unique_ptr<BaseReward> GetReward() const = 0;
  /// Display name of the currency or mine item; empty when unknown. Base: empty.
  virtual std::string GetName() const { return {}; }
  /// Icon; nullptr when no sprite manager maps the id. Base: nullptr.
  virtual CommonSpriteHandler::SpritePtr GetRewardImageSprite() const { return nullptr; }
  /// A new fixed reward with the configured fixed amount (never a drawn one).
  virtual std::unique_ptr<BaseReward> Clone() const = 0;

 protected:
  /// The amount a range (x, y) resolves to: a uniform draw with both ends included, truncated
  /// toward zero; the fixed amount when the range is off.
  static int ResolveAmount(int fixedAmount, bool useRandomRange, float rangeMin, float rangeMax);
  /// Adds `amount` to `currency`, or logs `what` and the id when the currency is not configured.
  static void GiveTo(Currency* currency, float amount, const char* what, int id);
};

/// Registers "CurrencyReward" and "MineItemReward" with the asset reader, so fields of type
/// BaseReward dispatch on "$type". Calling again is harmless.
void RegisterRewardTypes();

}  // namespace game
