// Parameterless hooks that tutorial steps' events call: press a screen's button, lock or hide
// parts of a screen, prepare the water-root game.
#pragma once

#include "engine/core/Component.h"

namespace game {

/// Each hook does nothing when its screen or target is missing. Town screens come from the town's
/// view registry, mini-game screens from the mini-game scene's; the hooks that reach into one
/// game (the water-root game's pause button and hose, the mine's chest) go through
/// TutorialMiniGameServices, which the mini-games install.
class TutorialEvents : public engine::Component {
 public:
  /// The upgrade screen's upgrade button.
  void TapOnUpgradeButtonOfUpgradeView();
  /// The build screen card's build button.
  void TapOnInstallButtonOfInstallView();
  /// The upgrade screen's collect button (leaves for the resource's mini-game).
  void TapOnCollectButtonOfUpgradeView();
  /// The Go button of the mission bar shown on the upgrade screen, when there is one.
  void TapOnUpgradeViewGoMission();
  /// Shows the mission screen.
  void OpenMissionsView();
  /// The town screens stop (or start again) taking touches.
  void LockMainSceneUI();
  void UnlockMainSceneUI();
  /// Hides the mini-game start screen.
  void HideMiniGameMainPlayView();
  void DisableBackButtonInMiniGameMainPlayView();
  void EnableBackButtonInMiniGameMainPlayView();
  /// Switches off the start screen's machine-upgrade panel.
  void DisableUpgradeViewInMiniGameMainPlayView();
  /// Switches off the water-root game's pause button.
  void DisablePauseButtonInMiniGameMainPlayView();
  /// The start screen's back button (the mini-game scene is left for the town).
  void GoBackToMainScene();
  /// Puts the water-root game's hose at its start position and switches it on.
  void SetupWaterHoseAtInitialPosition();
  /// While the mine's chest popup is up: its paid open button gives way to the free one.
  void SetFreeClaimForChest();
  /// While the mine's chest popup is up: opens the chest without payment.
  void FreeClaimChestButtonClick();
};

}  // namespace game
