// Drill input: joystick handlers and the per-frame move request.
#include "game/minigames/drill/DrillInputController.h"

#include "engine/core/Transform.h"

namespace game {

void DrillInputController::InitializeInputController() {
  isTapDown = false;
  const glm::vec3 up = transform().up();
  inputDirection = {up.x, up.y};
  isInteractable = true;
}

// Clearing isTapDown means a stick held during the reset must be pressed again before movement
// resumes.
void DrillInputController::ResetInputController() {
  isTapDown = false;
  const glm::vec3 up = transform().up();
  inputDirection = {up.x, up.y};
  isInteractable = false;
}

glm::vec2 DrillInputController::GetMovementVectorNormalized() const {
  const float length = glm::length(inputDirection);
  // The length test avoids dividing by zero for a centred stick.
  return length > 1e-5f ? inputDirection / length : glm::vec2(0.0f);
}

void DrillInputController::Update() {
  // Passes the raw direction, not the unit vector, so its length reaches the listener.
  if (isInteractable && isTapDown && inputControllerEvent) inputControllerEvent(inputDirection);
}

}  // namespace game
