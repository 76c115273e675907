// Holds the currency and the income of one serving of a service building (restaurant, supermarket).
#pragma once

#include "game/town/buildings/BaseCityBuildingComponent.h"

namespace game {

/// The service building pays per served customer itself; the earnings while away read these values.
class ServicesCurrencyProductionComponent : public BaseCityBuildingComponent {
 public:
  /// Binds and computes, installed or not.
  void InitComponent(BaseCityBuilding& baseCityMapBuilding) override;
  void RefreshComponent() override { SetCurrencyGenerationData(); }

  int TargetCurrency() const { return targetCurrency_; }
  float CurrencyGenerationPerHour() const { return currencyGenerationPerHour_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetCurrencyGenerationData();
  void OnCurrencyMultiplierUpdated() { SetCurrencyGenerationData(); }

  int targetCurrency_ = -1;
  float currencyGenerationPerHour_ = 0;
};

}  // namespace game
