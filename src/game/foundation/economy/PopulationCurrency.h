// The town's population: a currency that houses only ever raise.
#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/economy/Currency.h"

namespace game {

/// Written in data as "$type": "PopulationCurrency".
class PopulationCurrency : public Currency {
 public:
  /// A negative value is ignored (nothing changes, nobody is told); otherwise as Currency::Add.
  void Add(float value, SuccessAction successAction = {}, glm::vec3 position = glm::vec3(0.0f)) override;
};

}  // namespace game
