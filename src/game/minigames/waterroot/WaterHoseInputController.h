// Turns the on-screen joystick into the hose's steering signal while the stick is held.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace game {

/// The run's start binds the joystick's direction, press and release to the three `On...`
/// handlers. Every frame while interactable and held it raises `inputControllerEvent` with the
/// latest direction; released, nothing is raised and the hose keeps its heading.
class WaterHoseInputController : public engine::Component {
 public:
  /// Raised with the latest direction every frame the stick is held; the scene binds the hose's
  /// `OnInputDirectionApplied` to it.
  engine::Event<glm::vec2> inputControllerEvent;
  /// The latest joystick direction.
  glm::vec2 inputDirection{0.0f, 1.0f};
  bool isInteractable = false;
  bool isTapDown = false;

  bool IsTapDown() const { return isTapDown; }

  /// Not held, direction = this object's up (x, y), interactable.
  void InitializeInputController();
  /// The same, not interactable.
  void ResetInputController();
  void SetInputController(bool state) { isInteractable = state; }
  void OnInputDragDirection(glm::vec2 direction) { inputDirection = direction; }
  void OnPointerDown() { isTapDown = true; }
  void OnPointerUp() { isTapDown = false; }

 protected:
  void Update() override;
};

}  // namespace game
