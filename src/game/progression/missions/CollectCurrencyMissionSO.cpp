// Mission: earn an amount of a currency.
#include "game/progression/missions/CollectCurrencyMissionSO.h"

#include <cstdint>
#include <limits>

#include "engine/assets/JsonRead.h"

namespace game {

void CollectCurrencyMissionSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseMissionSO::Read(j, ctx);
  engine::ReadOptional(j, "currencyId", currencyId, ctx);
  engine::ReadOptional(j, "requiredAmount", requiredAmount, ctx);
  engine::ReadOptional(j, "_collectedAmount", _collectedAmount, ctx);
}

void CollectCurrencyMissionSO::Initialize() {
  _collectedAmount = 0;
  isCompleted = false;
  isClaimed = false;
}

void CollectCurrencyMissionSO::AddCollectedAmount(int amount) {
  // Big coin gains arrive held to the int range; summing two of them must not overflow.
  const std::int64_t sum = static_cast<std::int64_t>(_collectedAmount) + amount;
  _collectedAmount = static_cast<int>(std::min<std::int64_t>(
      std::max<std::int64_t>(sum, std::numeric_limits<int>::min()), std::numeric_limits<int>::max()));
  UpdateProgress();
  Check();
}

}  // namespace game
