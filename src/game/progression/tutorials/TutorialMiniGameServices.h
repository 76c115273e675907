// What the tutorials' hooks ask of the mini-games, which sit above the tutorials.
#pragma once

#include <memory>

namespace game {

/// Installed by the mini-games; until then the hooks that reach into a mini-game do nothing.
/// Each call does nothing when its game or popup is not up in the mini-game scene.
class TutorialMiniGameServices {
 public:
  virtual ~TutorialMiniGameServices() = default;
  /// Switches off the water-root game's pause button.
  virtual void DisableRootGamePauseButton() {}
  /// Puts the water-root game's hose at its start position and switches it on.
  virtual void SetupWaterHoseAtInitialPosition() {}
  /// While the mine's chest popup is up: its paid open button gives way to the free one.
  virtual void SetFreeClaimForChest() {}
  /// While the mine's chest popup is up: opens the chest without payment.
  virtual void FreeClaimChestButtonClick() {}

  static std::shared_ptr<TutorialMiniGameServices> Get();
  /// nullptr restores the do-nothing hooks.
  static void Install(std::shared_ptr<TutorialMiniGameServices> services);
};

}  // namespace game
