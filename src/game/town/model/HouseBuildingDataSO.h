// A house: pays coins every town hour and adds townspeople when placed.
#pragma once

#include "game/town/model/CurrencyProducingBuildingDataSO.h"
#include "game/town/model/IPopulationIncreaseData.h"

namespace game {

/// Data: "$type": "HouseBuildingDataSO"; the producing fields plus "housePopulation" (≥ 0, optional).
class HouseBuildingDataSO : public CurrencyProducingBuildingDataSO, public IPopulationIncreaseData {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  int GetPopulationIncreaseAmount() const override { return housePopulation; }

  int housePopulation = 0;
};

}  // namespace game
