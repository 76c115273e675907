// The water-root game's in-run view: the pause button over the play field.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

#include "game/interface/views/BaseView.h"

namespace game {

/// Shown at once when the game has loaded and kept up for the whole visit.
class RootGameView : public BaseView {
 public:
  engine::Handle<engine::ui::Button> pauseButton;

  engine::ui::Button* PauseButton() const { return pauseButton.Get(); }
  /// Shows the pause popup through the mini-game scene's view manager.
  void OnPauseClick();
};

}  // namespace game
