// Joystick state of the hose game and its per-frame steering signal.
#include "game/minigames/waterroot/WaterHoseInputController.h"

#include "engine/core/Transform.h"

namespace game {

void WaterHoseInputController::InitializeInputController() {
  isTapDown = false;
  const glm::vec3 up = transform().up();
  inputDirection = {up.x, up.y};
  isInteractable = true;
}

void WaterHoseInputController::ResetInputController() {
  InitializeInputController();
  isInteractable = false;
}

void WaterHoseInputController::Update() {
  if (isInteractable && isTapDown) inputControllerEvent.Raise(inputDirection);
}

}  // namespace game
