// The water-root game's pause popup: Continue, Restart and Exit.
#pragma once

#include "game/interface/views/BaseView.h"

namespace game {

/// Showing it pauses the mini-game. Restart ends the run with the pause left set, so the hose
/// stays frozen while the pre-run screen shows; the next run's start clears it.
class RootMiniGamePauseView : public BaseView {
 public:
  /// The base show, then the pause flag is set.
  void Show(Action action = {}, bool isForceShow = false) override;
  /// Resume, hide.
  void OnContinueClick();
  /// Hide, end the run.
  void OnRestartClick();
  /// Resume, hide, back to the town.
  void OnExitClick();
  void PauseGame();
  void ResumeGame();
};

}  // namespace game
