// Base of the parts of a building that do its work (production, construction, townspeople).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class BaseCityBuilding;

/// Initialised by its building at every initialisation (so InitComponent may run many times) and
/// refreshed after every upgrade of its slot.
class BaseCityBuildingComponent : public engine::Component {
 public:
  /// Binds the building.
  virtual void InitComponent(BaseCityBuilding& baseCityMapBuilding);
  virtual void RefreshComponent() = 0;
  /// Whether the building's slot is installed (components start their work only then).
  bool CanInitComponent() const;
  BaseCityBuilding* MyCityMapBuilding() const;

 protected:
  engine::Handle<BaseCityBuilding> _myCityMapBuilding;
};

}  // namespace game
