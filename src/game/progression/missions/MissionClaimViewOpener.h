// Link of the town's auto-open popup chain: offers completed missions waiting to be claimed.
#pragma once

#include "game/interface/views/BaseAutoOpenPopupChecker.h"

namespace game {

/// Due when the registered MissionClaimView holds completed missions; reports completion when the
/// claim popup hides (the popup runs the callback it was given).
class MissionClaimViewOpener : public BaseAutoOpenPopupChecker {
 public:
  void InitializeChecker() override {}
  void CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) override;
  /// Asks the claim popup to show the next mission, with this checker's completion as its action.
  void ShowMissionClaimView();
};

}  // namespace game
