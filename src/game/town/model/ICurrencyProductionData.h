// Capability of a building definition that pays a currency every town hour.
#pragma once

namespace game {

class ICurrencyProductionData {
 public:
  virtual ~ICurrencyProductionData() = default;
  /// Currency id paid (1 coins).
  virtual int GetProductionCurrencyId() const = 0;
  /// Base amount plus the income perks of the free starting levels, per town hour.
  virtual float GetInitialProductionCurrencyAmountPerHour() const = 0;
  /// Base amount per town hour, without any upgrade.
  virtual float GetBaseProductionCurrencyAmountPerHour() const = 0;
};

}  // namespace game
