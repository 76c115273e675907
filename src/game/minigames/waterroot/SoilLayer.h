// A trigger area of soil that changes the hose's forward speed when the hose enters it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

/// Sits on an object with a trigger collider. Entering it adds `speedResistance` to the hose's
/// speed, limited to `MaxSpeed()`, unless the hose came straight from this layer or its top layer.
class SoilLayer : public engine::Component {
 public:
  /// A layer after which entering this one changes nothing; empty for none.
  engine::Handle<SoilLayer> topLayer;
  /// Added to the hose's speed on entry, world units per second (negative slows it).
  float speedResistance = 0.0f;
  /// The speed the hose is limited to on entry, world units per second.
  float _maxSpeed = 0.0f;

  SoilLayer* GetTopLayer() const { return topLayer.Get(); }
  float GetSpeedResistance() const { return speedResistance; }
  float MaxSpeed() const { return _maxSpeed; }
};

}  // namespace game
