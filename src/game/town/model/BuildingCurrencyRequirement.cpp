// Install requirement on a currency balance.
#include "game/town/model/BuildingCurrencyRequirement.h"

#include "engine/assets/JsonRead.h"

#include "game/town/model/BuildingCostLedger.h"
#include "game/town/model/BuildingDataReadHelpers.h"

namespace game {

// Reads a currency id and a threshold, then tests the balance through the ledger helper that costs
// also use. Requirements are tested one by one and not summed: thresholds of 20 and 30 on the same
// currency are both met by a balance of 30.
void BuildingCurrencyRequirement::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "requiredCurrencyId", requiredCurrencyId, ctx);
  building_data::ReadNonNegative(j, "requiredCurrencyAmount", requiredCurrencyAmount, ctx, engine::FieldMode::Required);
}

bool BuildingCurrencyRequirement::IsBuildingRequirementMet() const {
  return BuildingCostLedger::HasCurrency(requiredCurrencyId, requiredCurrencyAmount);
}

// Null when there is no sprite handler.
CommonSpriteHandler::SpritePtr BuildingCurrencyRequirement::GetRequirementSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  return sprites ? sprites->GetCurrencySprite(requiredCurrencyId) : nullptr;
}

}  // namespace game
