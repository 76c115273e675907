// Capability for future building kinds that pay a random amount per cycle; no kind implements it yet.
#pragma once

#include <glm/vec2.hpp>

namespace game {

class IRandomCurrencyProductionData {
 public:
  virtual ~IRandomCurrencyProductionData() = default;
  virtual int GetProductionCurrencyId() const = 0;
  virtual float GetProductionCurrencyAmountPerCycle() const = 0;
  /// Lower and upper bound of one cycle's length, in town seconds.
  virtual glm::vec2 GetProductionCurrencyAmountCycleRange() const = 0;
};

}  // namespace game
