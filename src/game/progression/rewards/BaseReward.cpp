// Shared parts of the reward kinds and their registration.
#include "game/progression/rewards/BaseReward.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"

#include "game/foundation/economy/Currency.h"
#include "game/foundation/util/Utility.h"
#include "game/progression/rewards/CurrencyReward.h"
#include "game/progression/rewards/MineItemReward.h"

namespace game {

void BaseReward::Read(const nlohmann::json& /*j*/, engine::ReadContext& /*ctx*/) {}

int BaseReward::ResolveAmount(int fixedAmount, bool useRandomRange, float rangeMin, float rangeMax) {
  if (!useRandomRange) return fixedAmount;
  const float drawn = Utility::GetRandomValueFromRange(rangeMin, rangeMax);
  // Truncation toward zero: (1, 5) gives 5 only on an exact 5.0. Out-of-range draws (bad data)
  // are held to the int range instead of being undefined to convert.
  if (!std::isfinite(drawn)) return 0;
  const double t = std::trunc(static_cast<double>(drawn));
  if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

void BaseReward::GiveTo(Currency* currency, float amount, const char* what, int id) {
  if (!currency) {
    engine::Log::Warning(std::string("Reward not given: no ") + what + " is configured for id " + std::to_string(id));
    return;
  }
  currency->Add(amount, {}, glm::vec3(0.0f));
}

void RegisterRewardTypes() {
  using Rewards = engine::TypeRegistry<BaseReward>;
  Rewards::SetBaseName("reward");
  Rewards::Register<CurrencyReward>("CurrencyReward");
  Rewards::Register<MineItemReward>("MineItemReward");
}

}  // namespace game
