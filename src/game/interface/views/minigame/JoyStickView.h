// The view that holds the machine games' on-screen joystick.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"

#include "game/interface/views/BaseView.h"
#include "game/interface/views/minigame/FloatingJoystick.h"

namespace game {

/// Shown by a machine game when a run starts, with its input controller's callbacks.
class JoyStickView : public BaseView {
 public:
  using BaseView::Show;

  /// The joystick control (set in the scene).
  engine::Handle<FloatingJoystick> floatingJoystick;
  FloatingJoystick* FloatingJoystickControl() const { return floatingJoystick.Get(); }

  /// Shows the view (queued show, no action, not forced), hands the three callbacks to the
  /// joystick and activates it.
  void Show(std::function<void(glm::vec2)> joystickDirectionAction, std::function<void()> actionToCallOnTapDown,
            std::function<void()> actionToCallOnTapUp);
  /// Activates or deactivates the joystick control.
  void OnSetJoystick(bool state);
  /// The control is active in the hierarchy.
  bool IsInteractable() const;
  /// The control's direction while it is active in the hierarchy, else (0, 0).
  glm::vec2 GetJoystickDirection() const;
};

}  // namespace game
