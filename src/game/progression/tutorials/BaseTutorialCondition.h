// One yes-or-no question about the town or the current mini-game, asked by tutorials and steps.
#pragma once

#include "engine/core/Component.h"

namespace game {

/// Answers are computed fresh at every call from live state; nothing is cached.
class BaseTutorialCondition : public engine::Component {
 public:
  /// Whether the condition holds now.
  virtual bool IsTutorialConditionPassed() = 0;
};

}  // namespace game
