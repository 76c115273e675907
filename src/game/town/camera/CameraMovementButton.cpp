// Camera-movement control: presses switch the town camera's touch handling.
#include "game/town/camera/CameraMovementButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/town/camera/SmoothCameraMovementInPlane.h"

namespace game {

void CameraMovementButton::Awake() { FindMovement(); }

// The handle serves as a cache: the camera is asked only while the handle is empty, so a
// controller that appears after Awake is still picked up at the next press or release. Gives
// nullptr when the camera or its component is missing.
SmoothCameraMovementInPlane* CameraMovementButton::FindMovement() {
  if (SmoothCameraMovementInPlane* movement = targetCameraMovement.Get()) return movement;
  engine::Camera* camera = nullptr;
  if (CameraCache::TryFetchCamera(targetCameraType, camera))
    targetCameraMovement = camera->GetComponent<SmoothCameraMovementInPlane>();
  return targetCameraMovement.Get();
}

void CameraMovementButton::OnButtonClickDown() {
  if (SmoothCameraMovementInPlane* movement = FindMovement()) movement->SetInteractable(true);
}

void CameraMovementButton::OnButtonClickUp() {
  if (SmoothCameraMovementInPlane* movement = FindMovement()) movement->SetInteractable(false);
}

void CameraMovementButton::OnPointerDown(engine::ui::PointerEventData& data) {
  // The held state is taken before the set changes, since ApplyHeld acts on the difference. With
  // fingers 0 and 1, pressing 0 switches on, pressing 1 changes nothing, lifting 0 leaves {1}
  // still held, and lifting 1 switches off.
  const bool wasHeld = IsHeld();
  pressedPointers_.insert(data.pointerId);
  ApplyHeld(wasHeld);
}

void CameraMovementButton::OnPointerUp(engine::ui::PointerEventData& data) {
  const bool wasHeld = IsHeld();
  // Erasing an id that was never pressed here does nothing.
  pressedPointers_.erase(data.pointerId);
  ApplyHeld(wasHeld);
}

void CameraMovementButton::Update() {
  const bool wasHeld = IsHeld();
  if (engine::Input::pinchEmulated()) {
    // Decided once, when the pinch begins: a pinch over the heads-up display never moves the town.
    if (!emulatedPinchSeen_) {
      // Latched whatever the test below finds, so a pinch that began elsewhere is not taken up
      // when it later drifts over this control.
      emulatedPinchSeen_ = true;
      const auto& touches = engine::Input::touches();
      glm::vec2 centre(0);
      for (const auto& touch : touches) centre += touch.position;
      // With no touches the centre stays at (0, 0) rather than being divided by zero.
      if (!touches.empty()) centre /= static_cast<float>(touches.size());
      emulatedPinchHeld_ = IsOverThisControl(centre);
    }
  } else {
    // Clearing the latch lets the next pinch be judged afresh.
    emulatedPinchSeen_ = false;
    emulatedPinchHeld_ = false;
  }
  ApplyHeld(wasHeld);
}

void CameraMovementButton::OnDisable() {
  // A hidden control can hear no release; let go so the camera does not stay switched on.
  const bool wasHeld = IsHeld();
  // All held state must go before ApplyHeld, or IsHeld would still be true and no switch-off would
  // follow.
  pressedPointers_.clear();
  emulatedPinchHeld_ = false;
  emulatedPinchSeen_ = false;
  ApplyHeld(wasHeld);
}

void CameraMovementButton::ApplyHeld(bool wasHeld) {
  const bool held = IsHeld();
  if (held && !wasHeld) OnButtonClickDown();
  if (!held && wasHeld) OnButtonClickUp();
}

// Only the topmost object counts: anything drawn in front that is not a child of this control
// makes the answer false, as does hitting nothing.
bool CameraMovementButton::IsOverThisControl(glm::vec2 screenPoint) const {
  const engine::ui::RaycastResult top = engine::ui::EventSystem::Raycast(screenPoint);
  const engine::GameObject* hit = top.gameObject.Get();
  if (!hit) return false;
  return hit == &gameObject() || hit->transform().IsChildOf(transform());
}

}  // namespace game
