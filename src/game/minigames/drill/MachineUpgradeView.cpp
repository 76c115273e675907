// Machine upgrade popup rows and closing.
#include "game/minigames/drill/MachineUpgradeView.h"

#include "game/interface/effects/MoveAnimationHandler.h"
#include "game/minigames/upgrades/ComponentUpgradeView.h"

namespace game {

// Binds each live row with a callback that runs this method again, so a purchase in one row
// rebinds them all; the callback holds a handle, so a destroyed popup is skipped.
void MachineUpgradeView::InitView() {
  engine::Handle<MachineUpgradeView> self(this);
  for (const auto& row : componentUpgradeViews) {
    if (ComponentUpgradeView* view = row.Get())
      view->InitView([self] {
        if (MachineUpgradeView* popup = self.Get()) popup->InitView();
      });
  }
}

void MachineUpgradeView::OnClickCloseButton() {
  Hide();
  if (MoveAnimationHandler* icons = MoveAnimationHandler::Instance()) icons->SetIcon(isShow);
}

}  // namespace game
