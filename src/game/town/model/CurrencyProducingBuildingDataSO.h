// Shared fields of the building kinds that pay a currency (house, restaurant, supermarket).
#pragma once

#include <vector>

#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/ICurrencyProductionData.h"
#include "game/town/model/IInventoriesUsageData.h"

namespace game {

/// Not registered as a kind of its own. Data adds "generationCurrencyId" (default 1, coins),
/// "baseCurrencyGenerationPerHour" (≥ 0, per town hour; per served visit for the service buildings) and
/// "inventoriesIds", all optional.
class CurrencyProducingBuildingDataSO : public BaseCityBuildingDataSO,
                                        public ICurrencyProductionData,
                                        public IInventoriesUsageData {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  int GetProductionCurrencyId() const override { return generationCurrencyId; }
  /// Base plus the income perks of the free starting levels.
  float GetInitialProductionCurrencyAmountPerHour() const override;
  float GetBaseProductionCurrencyAmountPerHour() const override { return baseCurrencyGenerationPerHour; }
  std::vector<int> GetInventoryIds() const override { return inventoriesIds; }

  int generationCurrencyId = 1;
  float baseCurrencyGenerationPerHour = 0.0f;
  std::vector<int> inventoriesIds;
};

}  // namespace game
