// Link of the auto-open chain for the claim popup.
#include "game/progression/missions/MissionClaimViewOpener.h"

#include "engine/core/Handle.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/progression/missions/MissionClaimView.h"

namespace game {
namespace {

// Looks in the scene's claim popup for completed missions still queued: with at least one, the
// popup is asked to show it and takes this checker's completion as its action; with none, or no
// popup, completion is reported at once.
MissionClaimView* ClaimView() {
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  return ui ? ui->GetView<MissionClaimView>() : nullptr;
}

}  // namespace

void MissionClaimViewOpener::CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) {
  BaseAutoOpenPopupChecker::CheckForAutoOpenPopup(std::move(actionToCallOnAutoOpenComplete));
  MissionClaimView* view = ClaimView();
  if (view && view->HasCompletedMissions()) {
    ShowMissionClaimView();
  } else {
    OnAutoOpenCheckComplete();
  }
}

void MissionClaimViewOpener::ShowMissionClaimView() {
  MissionClaimView* view = ClaimView();
  if (!view) return;
  // The popup runs the action at a later hide, so the lambda holds a handle and looks the opener
  // up then.
  engine::Handle<MissionClaimViewOpener> self(this);
  view->CanViewMission([self] {
    if (MissionClaimViewOpener* opener = self.Get()) opener->OnAutoOpenCheckComplete();
  });
}

}  // namespace game
