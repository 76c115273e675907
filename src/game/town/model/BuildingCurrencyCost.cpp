// Install price in a currency.
#include "game/town/model/BuildingCurrencyCost.h"

#include "engine/assets/JsonRead.h"

#include "game/town/model/BuildingCostLedger.h"
#include "game/town/model/BuildingDataReadHelpers.h"

namespace game {

// Reads a currency id and an amount of 0 or more, and leaves the balance work to
// BuildingCostLedger. CanSpendBuildingCost weighs this entry alone: with 300 coins held, two
// entries of 300 both pass. AddTo puts them into one ledger, which asks for 600 and refuses.
void BuildingCurrencyCost::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "currencyId", currencyId, ctx);
  building_data::ReadNonNegative(j, "currencyAmount", currencyAmount, ctx, engine::FieldMode::Required);
}

bool BuildingCurrencyCost::CanSpendBuildingCost() const {
  return BuildingCostLedger::HasCurrency(currencyId, currencyAmount);
}

// Checks nothing itself, so affordability must be settled before the call.
void BuildingCurrencyCost::DeductBuildingCost() const { BuildingCostLedger::SpendCurrency(currencyId, currencyAmount); }

// Null when there is no sprite handler.
CommonSpriteHandler::SpritePtr BuildingCurrencyCost::GetCostSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  return sprites ? sprites->GetCurrencySprite(currencyId) : nullptr;
}

void BuildingCurrencyCost::AddTo(BuildingCostLedger& ledger) const { ledger.AddCurrency(currencyId, currencyAmount); }

}  // namespace game
