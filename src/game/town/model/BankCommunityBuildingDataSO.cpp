// The bank definition.
#include "game/town/model/BankCommunityBuildingDataSO.h"

#include "game/town/model/BuildingDataReadHelpers.h"

namespace game {

// Reads the shared building fields first, then the bank's one extra number, from the same JSON
// object and with the same context.
void BankCommunityBuildingDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseCityBuildingDataSO::Read(j, ctx);
  building_data::ReadNonNegative(j, "globalMultiplierIncrease", globalMultiplierIncrease, ctx,
                                 engine::FieldMode::Optional);
}

}  // namespace game
