// Upgrade-screen link: restore the screen's selection, look at the slot, tap its building.
#include "game/interface/views/BuildingUpgradeViewOpener.h"

#include "game/foundation/services/UpperLayerServices.h"

namespace game {

void BuildingUpgradeViewOpener::CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) {
  BaseAutoOpenPopupChecker::CheckForAutoOpenPopup(std::move(actionToCallOnAutoOpenComplete));
  if (restoreLastSelection) restoreLastSelection();
  BuildingSlot* slot = Selected();
  if (!slot) {
    OnAutoOpenCheckComplete();
    return;
  }
  TownServices::Get()->FocusTownCameraOnSlot(*slot);
  ShowBuildingUpgradeView();
}

void BuildingUpgradeViewOpener::ShowBuildingUpgradeView() {
  if (BuildingSlot* slot = Selected()) TownServices::Get()->TapBuildingInSlot(*slot);
}

}  // namespace game
