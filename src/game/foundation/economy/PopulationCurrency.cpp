// Population only grows: losses are dropped before they reach the base.
#include "game/foundation/economy/PopulationCurrency.h"

#include <utility>

namespace game {

void PopulationCurrency::Add(float value, SuccessAction successAction, glm::vec3 position) {
  if (value < 0.0f) return;
  Currency::Add(value, std::move(successAction), position);
}

}  // namespace game
