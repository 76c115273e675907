// Capability of a building definition that raises the town-wide income multiplier.
#pragma once

namespace game {

class IGlobalCurrencyMultiplierIncreaseData {
 public:
  virtual ~IGlobalCurrencyMultiplierIncreaseData() = default;
  /// Added to the multiplier of 1 (0.25 makes every building pay 25 % more).
  virtual float GetCurrencyMultiplierIncreaseAmount() const = 0;
};

}  // namespace game
