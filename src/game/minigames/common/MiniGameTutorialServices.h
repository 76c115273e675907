// The mini-games' answers to the tutorials' hooks: the water-root game's pause button and hose,
// the mine's chest popup.
#pragma once

#include "game/progression/tutorials/TutorialMiniGameServices.h"

namespace game {

/// Reaches the running game through BaseMiniGameManager::Instance() and its popups through the
/// mini-game scene's view registry.
class MiniGameTutorialServices : public TutorialMiniGameServices {
 public:
  void DisableRootGamePauseButton() override;
  void SetupWaterHoseAtInitialPosition() override;
  void SetFreeClaimForChest() override;
  void FreeClaimChestButtonClick() override;
};

/// Installs MiniGameTutorialServices as the tutorials' TutorialMiniGameServices.
void InstallMiniGameTutorialServices();

}  // namespace game
