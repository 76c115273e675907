// The popup shown when the town's water storage is full: Continue or Exit.
#pragma once

#include "game/interface/views/BaseView.h"

namespace game {

/// Shown at most once per visit: `_isShown` stays set while the view lives (one view per visit).
class NotEnoughCapacityView : public BaseView {
 public:
  bool _isShown = false;

  /// Nothing when already shown this visit; otherwise marks it, runs the base show and pauses.
  void Show(Action action = {}, bool isForceShow = false) override;
  /// Resume, hide.
  void OnContinueClick();
  /// Resume, hide, back to the town.
  void OnExitClick();
  void PauseGame();
  void ResumeGame();
  /// Clears `_isShown`; nothing in the game calls it.
  void OnStart() { _isShown = false; }
};

}  // namespace game
