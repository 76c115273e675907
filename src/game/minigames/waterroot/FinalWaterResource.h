// The reservoir at the bottom of the level: reaching it hands over its water and ends the run.
#pragma once

#include "engine/core/Component.h"

namespace game {

/// Sits on the reservoir's object next to its collider; the hose reads it on contact.
class FinalWaterResource : public engine::Component {
 public:
  /// Water the reservoir gives, limited by the town's free capacity. Default 100.
  int waterResourceCount = 100;
};

}  // namespace game
