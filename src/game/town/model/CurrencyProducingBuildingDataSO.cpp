// Shared fields of the currency-paying building kinds.
#include "game/town/model/CurrencyProducingBuildingDataSO.h"

#include "engine/assets/JsonRead.h"

#include "game/town/model/BuildingDataReadHelpers.h"

namespace game {

void CurrencyProducingBuildingDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // This override replaces the base reader, so the base fields are filled only through this call.
  BaseCityBuildingDataSO::Read(j, ctx);
  engine::ReadOptional(j, "generationCurrencyId", generationCurrencyId, ctx);
  building_data::ReadNonNegative(j, "baseCurrencyGenerationPerHour", baseCurrencyGenerationPerHour, ctx,
                                 engine::FieldMode::Optional);
  engine::ReadOptional(j, "inventoriesIds", inventoriesIds, ctx);
}

// Nothing is cached: each call adds the base amount to the upgrade income that the base class
// works out for this building's currency id, so a changed field counts at once.
float CurrencyProducingBuildingDataSO::GetInitialProductionCurrencyAmountPerHour() const {
  return baseCurrencyGenerationPerHour + GetBaseCurrencyGenerationPerHourOfUpgrades(generationCurrencyId);
}

}  // namespace game
