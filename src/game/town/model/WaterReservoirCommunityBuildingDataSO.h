// The water reservoir, also used for the land-deed office: community buildings without fields of their own.
#pragma once

#include "game/town/model/BaseCityBuildingDataSO.h"

namespace game {

/// Data: "$type": "WaterReservoirCommunityBuildingDataSO"; only the base fields. Its tracks' water
/// reward and capacity perks set the town's water capacity.
class WaterReservoirCommunityBuildingDataSO : public BaseCityBuildingDataSO {};

}  // namespace game
