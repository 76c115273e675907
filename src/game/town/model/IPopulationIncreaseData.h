// Capability of a building definition that adds townspeople when it is placed.
#pragma once

namespace game {

class IPopulationIncreaseData {
 public:
  virtual ~IPopulationIncreaseData() = default;
  /// Townspeople added to the population currency at placement; never negative.
  virtual int GetPopulationIncreaseAmount() const = 0;
};

}  // namespace game
