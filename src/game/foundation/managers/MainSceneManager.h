// Town-scene manager: focuses the town camera on points and slots and relays its zoom level.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/event/Event.h"
#include "engine/render/Camera.h"

#include "game/foundation/managers/Manager.h"

namespace game {

class SmoothCameraMovementInPlane;

/// One per town scene; its creation step reports loaded at once. The camera and its controller
/// are set by the scene builder; when left empty they are taken, on creation, from the camera
/// registered as MAIN_SCENE_CAMERA.
class MainSceneManager : public SerializedManager<MainSceneManager> {
 public:
  using OnMainSceneFloatEvent = engine::Event<float>;
  /// The town camera's zoom level, 0 (fully in) .. 1 (fully out), raised while it changes.
  static inline OnMainSceneFloatEvent onMainSceneCameraZoomLevelChanged;

  /// Seconds of every focus move.
  static constexpr float kFocusAnimationSeconds = 0.35f;

  /// The town camera (set in the scene).
  engine::Handle<engine::Camera> mainSceneCamera;
  /// The town camera's controller (set in the scene).
  engine::Handle<SmoothCameraMovementInPlane> smoothCameraMovementInPlane;
  /// Offset from a slot that slot focus aims at, world units. Default (0, -20, 0).
  glm::vec3 buildingSlotPositionFocusOffset{0.0f, -20.0f, 0.0f};

  /// Does nothing; kept for scenes that call it.
  void InitializeMainSceneManager() {}
  /// Moves and zooms the town camera over 0.35 s to `targetPosition + offsetDirection × offsetValue`
  /// (see SmoothCameraMovementInPlane::TraslateToPositionWithZoom). The town's slot taps pass
  /// the slot position, (0, -1, 0), 20 and zoom 50.
  void FocusToBuildingSlotPositionWithAnimation(glm::vec3 targetPosition, glm::vec3 offsetDirection, float offsetValue,
                                                float zoomLevel);
  /// The same operation.
  void FocusOnPointWithZoom(glm::vec3 targetPosition, glm::vec3 offsetDirection, float offsetValue, float zoomLevel) {
    FocusToBuildingSlotPositionWithAnimation(targetPosition, offsetDirection, offsetValue, zoomLevel);
  }
  /// Raises onMainSceneCameraZoomLevelChanged when it has listeners.
  static void RaiseMainSceneCameraZoomLevelChanged(float value);

  engine::Camera* MainSceneCamera() const { return mainSceneCamera.Get(); }
  SmoothCameraMovementInPlane* MainSceneCameraMovement() const;

 protected:
  void OnManagerAwake() override;

 private:
  /// Fills empty camera fields from the camera registry.
  void FindTownCamera();

  bool warnedNoCamera_ = false;
};

}  // namespace game
