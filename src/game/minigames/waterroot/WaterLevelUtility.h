// Authoring aid of the water-root level: copies each drop's sprite onto its first child's sprite.
#pragma once

#include "engine/core/Component.h"

namespace game {

/// Sits on the level's root while the level is authored; the game never calls it.
class WaterLevelUtility : public engine::Component {
 public:
  /// For every drop below this object: the first sprite renderer under the drop's first child
  /// takes the drop's sprite, with the log line "Sprite set in <drop name>".
  void SetWaterSprites();
};

}  // namespace game
