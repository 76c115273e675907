// The town scene's view registry.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"

#include "game/foundation/managers/UIManager.h"

namespace game {

/// Lives while the town scene is loaded; its registrations end with it.
class MainSceneUIManager : public UIManager<MainSceneUIManager> {
 public:
  /// The manager's own canvas (set in the scene).
  engine::Handle<engine::ui::Canvas> canvas;

  /// Switches pointer hit-testing of the canvas on or off: while off its views ignore taps.
  void SetUIInteractable(bool state);
};

}  // namespace game
