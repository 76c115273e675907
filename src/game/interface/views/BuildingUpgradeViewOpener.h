// Chain link that reopens the upgrade screen of the building the player left for a mini-game.
#pragma once

#include <functional>

#include "game/interface/views/BaseAutoOpenPopupChecker.h"

namespace game {

class BuildingSlot;

/// The upgrade screen's selection is reached through two hooks the town scene wires to it:
/// `restoreLastSelection` (its RestoreLastSelection) and `lastSelectedBuildingSlot` (its static
/// selection after that). Unwired, nothing is due. Once it reopens the screen it reports no
/// completion, so the chain stops here for this arrival.
class BuildingUpgradeViewOpener : public BaseAutoOpenPopupChecker {
 public:
  std::function<void()> restoreLastSelection;
  std::function<BuildingSlot*()> lastSelectedBuildingSlot;

  void InitializeChecker() override {}
  /// Restores the selection; none reports at once; otherwise the camera moves to the slot (down,
  /// 20 units off, zoom 50) and the building is tapped, which opens its upgrade screen.
  void CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) override;
  /// Taps the selected slot's building when the selection is still set.
  void ShowBuildingUpgradeView();
  /// Reports completion; nothing calls it yet.
  void OnBuildingUpgradeViewClosed() { OnAutoOpenCheckComplete(); }

 private:
  BuildingSlot* Selected() const { return lastSelectedBuildingSlot ? lastSelectedBuildingSlot() : nullptr; }
};

}  // namespace game
