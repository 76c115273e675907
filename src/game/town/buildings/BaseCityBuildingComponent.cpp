/*
 * Ties a building part to its building and lets it ask whether that building's slot is installed.
 */
#include "game/town/buildings/BaseCityBuildingComponent.h"

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"

namespace game {

BaseCityBuilding* BaseCityBuildingComponent::MyCityMapBuilding() const { return _myCityMapBuilding.Get(); }

void BaseCityBuildingComponent::InitComponent(BaseCityBuilding& baseCityMapBuilding) {
  _myCityMapBuilding = engine::Handle<BaseCityBuilding>(&baseCityMapBuilding);
}

// False before InitComponent has bound a building, so overrides must call the base version before
// asking.
bool BaseCityBuildingComponent::CanInitComponent() const {
  BaseCityBuilding* building = _myCityMapBuilding.Get();
  BuildingSlot* slot = building ? building->GetBuildingSlot() : nullptr;
  return slot && slot->IsInstalled();
}

}  // namespace game
