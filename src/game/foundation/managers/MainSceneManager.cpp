// Town-scene manager.
#include "game/foundation/managers/MainSceneManager.h"

#include "engine/core/Log.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/town/camera/SmoothCameraMovementInPlane.h"  // layer-exception: the town-scene manager focuses slots through the town's camera controller, its scene-set field

namespace game {

// Finds the town camera and its controller and sends focus moves to that controller.
// FindTownCamera runs on creation and again before every focus, so a camera that registers late or
// replaces a destroyed one can still be picked up.
void MainSceneManager::OnManagerAwake() {
  InitializeMainSceneManager();
  FindTownCamera();
  OnLoadingDone();
}

void MainSceneManager::FindTownCamera() {
  if (!mainSceneCamera.IsAlive()) {
    engine::Camera* camera = nullptr;
    if (CameraCache::TryFetchCamera(CameraCacheType::MAIN_SCENE_CAMERA, camera)) mainSceneCamera = camera;
  }
  // Comes second because the controller is looked up on the camera found above; a live controller
  // set in the scene is kept.
  if (!smoothCameraMovementInPlane.IsAlive()) {
    if (engine::Camera* camera = mainSceneCamera.Get())
      smoothCameraMovementInPlane = camera->GetComponent<SmoothCameraMovementInPlane>();
  }
}

void MainSceneManager::FocusToBuildingSlotPositionWithAnimation(glm::vec3 targetPosition, glm::vec3 offsetDirection,
                                                                float offsetValue, float zoomLevel) {
  FindTownCamera();
  SmoothCameraMovementInPlane* movement = smoothCameraMovementInPlane.Get();
  if (!movement) {
    // Warns once per manager, since repeated focus calls would otherwise fill the log.
    if (!warnedNoCamera_) engine::Log::Warning("MainSceneManager: no town camera controller; the camera cannot focus");
    warnedNoCamera_ = true;
    return;
  }
  // A slot at (10, 30, 0) with direction (0, -1, 0) and offset 20 gives the target (10, 10, 0).
  movement->TraslateToPositionWithZoom(targetPosition + offsetDirection * offsetValue, zoomLevel,
                                       kFocusAnimationSeconds);
}

SmoothCameraMovementInPlane* MainSceneManager::MainSceneCameraMovement() const {
  return smoothCameraMovementInPlane.Get();
}

void MainSceneManager::RaiseMainSceneCameraZoomLevelChanged(float value) {
  if (onMainSceneCameraZoomLevelChanged.HasListeners()) onMainSceneCameraZoomLevelChanged.Raise(value);
}

}  // namespace game
