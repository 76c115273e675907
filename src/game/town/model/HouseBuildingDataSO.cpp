// A house definition.
#include "game/town/model/HouseBuildingDataSO.h"

#include "game/town/model/BuildingDataReadHelpers.h"

namespace game {

void HouseBuildingDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // Reads the shared building and currency fields from the same object; without this call they
  // would keep their defaults.
  CurrencyProducingBuildingDataSO::Read(j, ctx);
  building_data::ReadNonNegative(j, "housePopulation", housePopulation, ctx, engine::FieldMode::Optional);
}

}  // namespace game
