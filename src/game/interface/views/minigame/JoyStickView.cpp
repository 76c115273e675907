// The view that holds the machine games' joystick.
#include "game/interface/views/minigame/JoyStickView.h"

#include "engine/core/GameObject.h"

namespace game {

// Passes a game's three callbacks to the joystick and switches the control on and off apart from
// the view itself. Each Show replaces all three, so an empty argument clears the callback of an
// earlier game. The callbacks are in place before the control is activated, and the direction
// reads zero while it is inactive.
void JoyStickView::Show(std::function<void(glm::vec2)> joystickDirectionAction,
                        std::function<void()> actionToCallOnTapDown, std::function<void()> actionToCallOnTapUp) {
  BaseView::Show({}, false);
  if (FloatingJoystick* joystick = floatingJoystick.Get()) {
    joystick->onDirection = std::move(joystickDirectionAction);
    joystick->onTapDown = std::move(actionToCallOnTapDown);
    joystick->onTapUp = std::move(actionToCallOnTapUp);
  }
  OnSetJoystick(true);
}

void JoyStickView::OnSetJoystick(bool state) {
  if (FloatingJoystick* joystick = floatingJoystick.Get()) joystick->gameObject().SetActive(state);
}

bool JoyStickView::IsInteractable() const {
  FloatingJoystick* joystick = floatingJoystick.Get();
  return joystick && joystick->gameObject().activeInHierarchy();
}

glm::vec2 JoyStickView::GetJoystickDirection() const {
  // IsInteractable has already checked that the handle resolves, so it can be dereferenced here.
  return IsInteractable() ? floatingJoystick.Get()->Direction() : glm::vec2(0.0f);
}

}  // namespace game
