// Definition of the supermarket: townspeople shop there and each served visit pays its hourly amount.
#pragma once

#include "game/town/model/CurrencyProducingBuildingDataSO.h"

namespace game {

/// Data: "$type": "SuperMarketCommercialBuidlingDataSO"; only the producing fields.
class SuperMarketCommercialBuidlingDataSO : public CurrencyProducingBuildingDataSO {};

}  // namespace game
