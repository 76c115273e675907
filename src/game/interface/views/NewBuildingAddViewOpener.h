// Chain link that reopens the build screen of the empty slot the player left for a mini-game.
#pragma once

#include <functional>

#include "game/interface/views/BaseAutoOpenPopupChecker.h"

namespace game {

class BuildingSlot;

/// The build screen's selection is reached through two hooks the town scene wires to it:
/// `restoreLastSelection` (its RestoreLastSelection) and `lastSelectedBuildingSlot` (its static
/// selection after that). Unwired, nothing is due. Once it reopens the screen it never reports.
class NewBuildingAddViewOpener : public BaseAutoOpenPopupChecker {
 public:
  std::function<void()> restoreLastSelection;
  std::function<BuildingSlot*()> lastSelectedBuildingSlot;

  void InitializeChecker() override {}
  /// Restores the selection; none reports at once; otherwise the camera moves to the slot (down,
  /// 20 units off, zoom 50) and the slot is tapped, which opens its build screen.
  void CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) override;
  /// Taps the selected slot when the selection is still set.
  void ShowBuildingInstallView();

 private:
  BuildingSlot* Selected() const { return lastSelectedBuildingSlot ? lastSelectedBuildingSlot() : nullptr; }
};

}  // namespace game
