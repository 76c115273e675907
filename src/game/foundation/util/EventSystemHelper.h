// Questions and switches on the interface's pointer event system.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/EventSystem.h"

#include "game/foundation/managers/Manager.h"

namespace game {

/// A manager; put it beside the event system in the loading scene.
class EventSystemHelper : public Manager<EventSystemHelper> {
 public:
  /// The interface's event system (set in the scene).
  engine::Handle<engine::ui::EventSystem> eventSystem;

  /// The registered helper's event system, or null.
  static engine::ui::EventSystem* EventSystem();
  /// The event system is disabled.
  bool AreInputsBlocked() const;
  /// Disables the event system when `state` is true, enables it when false.
  void BlockInputs(bool state);
  /// False without an event system; true when it has a selected object, or when an interface
  /// ray at the current pointer position hits something.
  static bool IsPointerOverUIObject();
  /// Kept for the view base's calls; does nothing.
  void SetIntractable(bool /*intractable*/) {}

  /// The current pointer position in screen pixels: the first touch, else the mouse.
  static glm::vec2 PointerPosition();

 protected:
  void OnManagerAwake() override;
};

}  // namespace game
