// Switches its own object off a while after each time it is switched on.
#pragma once

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace game {

/// Every enable starts the countdown afresh; deactivating the object (or disabling this
/// component) drops a countdown still running, so an early switch-off never carries over.
class ObjectDeactivator : public engine::Component {
 public:
  /// Seconds of game time the object stays on (set in the scene). 0 or less: off at once.
  float waitTime = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine DeactivateAfterWait(double seconds);

  engine::RoutineHandle countdown_;
};

}  // namespace game
