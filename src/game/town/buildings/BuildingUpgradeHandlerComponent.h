// Placeholder for timed upgrades: upgrades are instant, so it never runs a timer.
#pragma once

#include <memory>

#include "game/foundation/time/SystemTimer.h"
#include "game/town/buildings/BaseCityBuildingComponent.h"

namespace game {

class BuildingUpgradeHandlerComponent : public BaseCityBuildingComponent {
 public:
  void RefreshComponent() override {}
  /// Always false: the timer is never created.
  bool IsUpgradeOnGoing() const { return _upgradeTimer && _upgradeTimer->IsRunning(); }
  SystemTimer* UpgradeTimer() const { return _upgradeTimer.get(); }

 private:
  std::unique_ptr<SystemTimer> _upgradeTimer;
};

}  // namespace game
