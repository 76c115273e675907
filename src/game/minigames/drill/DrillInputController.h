// The joystick's three handlers for the drill machine, turned into a per-frame move request.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

/// Every frame while interactable and the stick is held, raises `inputControllerEvent` with the
/// last stick direction (which stays stored after the stick is released).
class DrillInputController : public engine::Component {
 public:
  /// Bound in the content to MachineMovementController::HandleMovement.
  std::function<void(glm::vec2)> inputControllerEvent;
  glm::vec2 inputDirection{0.0f};
  bool isInteractable = false;
  bool isTapDown = false;

  /// Interactable, not held, direction reset to this object's up (x, y).
  void InitializeInputController();
  /// Not interactable, not held, direction reset to this object's up (x, y).
  void ResetInputController();
  void SetInputController(bool state) { isInteractable = state; }
  /// The joystick's direction while dragging.
  void OnInputDragDirection(glm::vec2 direction) { inputDirection = direction; }
  void OnPointerDown() { isTapDown = true; }
  void OnPointerUp() { isTapDown = false; }
  /// `inputDirection` as a unit vector; zero when shorter than 1e-5.
  glm::vec2 GetMovementVectorNormalized() const;

 protected:
  void Update() override;
};

}  // namespace game
