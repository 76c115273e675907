// Upgrade-screen link: restore the screen's selection, look at the slot, tap its building.
#include "game/interface/views/BuildingUpgradeViewOpener.h"

#include "engine/core/Transform.h"
#include "game/town/buildings/TownFocus.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"

namespace game {

void BuildingUpgradeViewOpener::CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) {
  BaseAutoOpenPopupChecker::CheckForAutoOpenPopup(std::move(actionToCallOnAutoOpenComplete));
  if (restoreLastSelection) restoreLastSelection();
  BuildingSlot* slot = Selected();
  if (!slot) {
    OnAutoOpenCheckComplete();
    return;
  }
  FocusTownCameraOnSlot(slot->transform().position());
  ShowBuildingUpgradeView();
}

void BuildingUpgradeViewOpener::ShowBuildingUpgradeView() {
  if (BuildingSlot* slot = Selected())
    if (BaseCityBuilding* building = slot->CityBuilding()) building->OnTap_InteractWithBuilding();
}

}  // namespace game
