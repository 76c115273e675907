// Definition of the restaurant: townspeople eat there and each served visit pays its hourly amount.
#pragma once

#include "game/town/model/CurrencyProducingBuildingDataSO.h"

namespace game {

/// Data: "$type": "RestaurantCommercialBuidlingDataSO"; only the producing fields.
class RestaurantCommercialBuidlingDataSO : public CurrencyProducingBuildingDataSO {};

}  // namespace game
