// The electricity generator: its upgrades burn coal and reward electricity; it has no fields of its own.
#pragma once

#include "game/town/model/BaseCityBuildingDataSO.h"

namespace game {

/// Data: "$type": "ElectricityGeneratorCommunityBuildingDataSO"; only the base fields.
class ElectricityGeneratorCommunityBuildingDataSO : public BaseCityBuildingDataSO {};

}  // namespace game
