// Switches the drill machine's body between the two heads' physics.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace game {

class BaseComponent;

/// The excavator rides a kinematic body (it passes through dirt and breaks it); the vacuum a
/// dynamic one of mass 100 (dirt holds it back).
class MachineController : public engine::Component {
 public:
  /// Mass of the body while the vacuum is on.
  static constexpr float kVacuumMass = 100.0f;

  /// The machine's body.
  engine::Handle<engine::Rigidbody2D> rigidbody2D;

  /// Sets the body up for `component`'s kind; null or another kind changes nothing.
  void SetUp(BaseComponent* component);
};

}  // namespace game
