// Turns a short press on the town into a tap on the building slot or world button under the finger.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/ui/EventHandlers.h"

#include "game/foundation/managers/CameraCacheType.h"

namespace game {

/// Put it on the interface control that covers the town: it hears that control's press and
/// release. A release less than `pointerClickDistanceDelta` pixels from the press and less than
/// `pointerClickTimeDelta` seconds of game time after it is a tap; a ray from the registered
/// camera through the release point then clicks the slot above the collider hit (its
/// `slotInteractButton`), else a world button on the collider's own object. Both limits are strict.
class GameplayInteractionRaycaster : public engine::Component,
                                     public engine::ui::IPointerDownHandler,
                                     public engine::ui::IPointerUpHandler {
 public:
  /// Layers a tap ray may hit (set in the scene). Default none.
  int targetRaycastLayer = engine::LayerMask::kNothing;
  /// The camera the ray starts from. Default the town camera.
  CameraCacheType targetCamera = CameraCacheType::MAIN_SCENE_CAMERA;
  /// A tap lasts less than this many seconds of game time. Default 1.
  float pointerClickTimeDelta = 1.0f;
  /// A tap moves less than this many screen pixels. Default 10.
  float pointerClickDistanceDelta = 10.0f;

  /// Records the press time and the pointer's screen position.
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  /// Applies the tap rule against the last press (a release without its own press uses the previous one).
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  /// The tap itself at a screen point (pixels): ray, then slot or world button. No camera, no hit,
  /// or nothing to click: nothing happens.
  void OnPointerInteractionDetected(glm::vec2 screenPosition);

  /// Game time of the last press, seconds.
  float PointerDownTime() const { return pointerDownTime_; }
  /// Screen position of the last press (z = 0).
  glm::vec3 InputPosition() const { return inputPosition_; }

 private:
  float pointerDownTime_ = 0;
  glm::vec3 inputPosition_{0, 0, 0};
};

}  // namespace game
