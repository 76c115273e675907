// How the drill heads read the screen press, and how their spin or turn is driven.
#pragma once

#include "engine/input/Input.h"

namespace game {

/// Whether the player is working the machine.
class IInputHandler {
 public:
  virtual ~IInputHandler() = default;
  virtual bool IsPressed() const = 0;
};

/// Drives a head once per frame.
class IRotationController {
 public:
  virtual ~IRotationController() = default;
  /// `isActive`: the head is being worked this frame.
  virtual void UpdateRotation(bool isActive) = 0;
  /// Speed factor in [0, 1].
  virtual void SetSpeedMultiplier(float multiplier) = 0;
};

/// Pressed while any finger (the joystick's included) or the left mouse button is down.
class MouseInputHandler : public IInputHandler {
 public:
  bool IsPressed() const override { return engine::Input::touchCount() > 0; }
};

}  // namespace game
