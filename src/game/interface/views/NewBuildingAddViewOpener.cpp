// Build-screen link: restore the screen's selection, look at the slot, tap it.
#include "game/interface/views/NewBuildingAddViewOpener.h"

#include "engine/core/Transform.h"
#include "game/town/buildings/TownFocus.h"
#include "game/town/buildings/BuildingSlot.h"

namespace game {

void NewBuildingAddViewOpener::CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) {
  BaseAutoOpenPopupChecker::CheckForAutoOpenPopup(std::move(actionToCallOnAutoOpenComplete));
  if (restoreLastSelection) restoreLastSelection();
  BuildingSlot* slot = Selected();
  if (!slot) {
    OnAutoOpenCheckComplete();
    return;
  }
  FocusTownCameraOnSlot(slot->transform().position());
  ShowBuildingInstallView();
}

void NewBuildingAddViewOpener::ShowBuildingInstallView() {
  if (BuildingSlot* slot = Selected()) slot->OnButtonClick_Interact();
}

}  // namespace game
