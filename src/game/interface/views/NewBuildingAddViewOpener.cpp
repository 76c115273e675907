// Build-screen link: restore the screen's selection, look at the slot, tap it.
#include "game/interface/views/NewBuildingAddViewOpener.h"

#include "game/foundation/services/UpperLayerServices.h"

namespace game {

void NewBuildingAddViewOpener::CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) {
  // The base receives the callback first, because the branch without a slot reports completion
  // before this method returns.
  BaseAutoOpenPopupChecker::CheckForAutoOpenPopup(std::move(actionToCallOnAutoOpenComplete));
  // Must precede Selected(), which reads the selection this restores.
  if (restoreLastSelection) restoreLastSelection();
  BuildingSlot* slot = Selected();
  if (!slot) {
    OnAutoOpenCheckComplete();
    return;
  }
  TownServices::Get()->FocusTownCameraOnSlot(*slot);
  ShowBuildingInstallView();
}

void NewBuildingAddViewOpener::ShowBuildingInstallView() {
  // The hook is asked again here, so a selection that is gone by now means no tap.
  if (BuildingSlot* slot = Selected()) TownServices::Get()->TapSlot(*slot);
}

}  // namespace game
