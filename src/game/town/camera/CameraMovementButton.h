// Switches the town camera's touch handling on while the camera-movement control is held.
#pragma once

#include <set>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

#include "game/foundation/managers/CameraCacheType.h"

namespace game {

class SmoothCameraMovementInPlane;

/// Put it on the full-screen control under the heads-up display. The camera's controller is
/// interactable while at least one finger that pressed this control is down, so a pinch that
/// lifts one finger keeps dragging with the other. The desktop's wheel and right-drag pinch
/// reach no pointer handler: one that starts over this control holds it until the pinch ends.
class CameraMovementButton : public engine::Component,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler {
 public:
  /// The camera whose controller is switched (set in the scene). Default the town camera.
  CameraCacheType targetCameraType = CameraCacheType::MAIN_SCENE_CAMERA;
  /// The controller on that camera: found on creation, looked up again while missing.
  engine::Handle<SmoothCameraMovementInPlane> targetCameraMovement;

  /// Switches the controller on (when found).
  void OnButtonClickDown();
  /// Switches the controller off (when found).
  void OnButtonClickUp();

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

  /// Whether a finger or an emulated pinch holds the control now.
  bool IsHeld() const { return !pressedPointers_.empty() || emulatedPinchHeld_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  SmoothCameraMovementInPlane* FindMovement();
  /// Calls OnButtonClickDown or OnButtonClickUp when the held state changed.
  void ApplyHeld(bool wasHeld);
  /// Whether the topmost interface object at a screen point is this control or inside it.
  bool IsOverThisControl(glm::vec2 screenPoint) const;

  std::set<int> pressedPointers_;
  bool emulatedPinchHeld_ = false;
  bool emulatedPinchSeen_ = false;
};

}  // namespace game
