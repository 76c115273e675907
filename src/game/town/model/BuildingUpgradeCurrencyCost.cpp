// Upgrade-level price in a currency.
#include "game/town/model/BuildingUpgradeCurrencyCost.h"

#include "engine/assets/JsonRead.h"

#include "game/town/model/BuildingCostLedger.h"
#include "game/town/model/BuildingDataReadHelpers.h"

namespace game {

// Reads the price of one upgrade level as a currency id and an amount of 0 or more, and leaves the
// balance work to BuildingCostLedger. CanSpendBuildingUpgradeCost judges this entry alone; a level
// with several prices in one currency is judged correctly only after AddTo has summed them.
void BuildingUpgradeCurrencyCost::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "currencyId", currencyId, ctx);
  building_data::ReadNonNegative(j, "currencyAmount", currencyAmount, ctx, engine::FieldMode::Required);
}

bool BuildingUpgradeCurrencyCost::CanSpendBuildingUpgradeCost() const {
  return BuildingCostLedger::HasCurrency(currencyId, currencyAmount);
}

// Checks nothing itself, so affordability must be settled before the call.
void BuildingUpgradeCurrencyCost::DeductUpgradeBuildingCost() const {
  BuildingCostLedger::SpendCurrency(currencyId, currencyAmount);
}

// Null when there is no sprite handler.
CommonSpriteHandler::SpritePtr BuildingUpgradeCurrencyCost::GetUpgradeCostSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  return sprites ? sprites->GetCurrencySprite(currencyId) : nullptr;
}

void BuildingUpgradeCurrencyCost::AddTo(BuildingCostLedger& ledger) const {
  ledger.AddCurrency(currencyId, currencyAmount);
}

}  // namespace game
