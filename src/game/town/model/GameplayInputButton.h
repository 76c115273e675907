// A click target that answers only while a level is being played.
#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/ui/EventHandlers.h"

namespace game {

/// On an interface object the event system's click reaches it; world objects have no interface
/// raycast, so the scene's tap handling calls `OnPointerClick()` itself when its ray hits the
/// object. Either way onClickEvent is raised only while GameplayManager's state is
/// PLAYING_LEVEL; in any other state, or with no GameplayManager, the click is ignored.
class GameplayInputButton : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  /// Raised by an accepted click (bound in the scene).
  engine::Event<> onClickEvent;

  /// A click from world tap handling; the same rule as an interface click.
  void OnPointerClick();
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 private:
  bool warnedNoManager_ = false;
};

}  // namespace game
