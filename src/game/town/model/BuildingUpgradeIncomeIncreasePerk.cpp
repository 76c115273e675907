// Upgrade perk: BuildingUpgradeIncomeIncreasePerk.
#include "game/town/model/BuildingUpgradeIncomeIncreasePerk.h"

#include <cmath>

#include "engine/assets/JsonRead.h"

namespace game {

// Reads which currency a perk raises and by how much; negative increases are accepted, only
// non-finite ones are refused.
void BuildingUpgradeIncomeIncreasePerk::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "currencyId", currencyId, ctx);
  if (engine::ReadRequired(j, "incomeIncrease", incomeIncrease, ctx) && !std::isfinite(incomeIncrease)) {
    auto scope = ctx.Field("incomeIncrease");
    ctx.FieldError("must be a finite number");
    // The read has already stored the bad value, so it is reset to 0 to keep it out of later sums.
    incomeIncrease = 0.0f;
  }
}

// Null when there is no sprite handler.
CommonSpriteHandler::SpritePtr BuildingUpgradeIncomeIncreasePerk::GetUpgradePerkSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  return sprites ? sprites->GetCurrencySprite(currencyId) : nullptr;
}

}  // namespace game
