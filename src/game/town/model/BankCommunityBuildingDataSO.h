// The bank: raises the income multiplier of every building in the town.
#pragma once

#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/IGlobalCurrencyMultiplierIncreaseData.h"

namespace game {

/// Data: "$type": "BankCommunityBuildingDataSO"; plus "globalMultiplierIncrease" (≥ 0, optional).
class BankCommunityBuildingDataSO : public BaseCityBuildingDataSO, public IGlobalCurrencyMultiplierIncreaseData {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  float GetCurrencyMultiplierIncreaseAmount() const override { return globalMultiplierIncrease; }

  float globalMultiplierIncrease = 0.0f;
};

}  // namespace game
