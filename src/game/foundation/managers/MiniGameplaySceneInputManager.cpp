// Mini-game touch relay.
#include "game/foundation/managers/MiniGameplaySceneInputManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include "game/foundation/managers/CameraCache.h"

namespace game {

// Polls touch 0 each frame, picks one of three listener lists by the touch phase and invokes it
// with the touch's world point. The active flag is updated before any callback runs, so a callback
// that asks IsInputActive sees the new state. The camera is looked up afresh for each conversion,
// since there is no stored camera pointer to go stale.
void MiniGameplaySceneInputManager::OnManagerAwake() { OnLoadingDone(); }

engine::Camera* MiniGameplaySceneInputManager::SceneCamera() {
  engine::Camera* camera = nullptr;
  if (CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, camera)) {
    // Finding a camera re-arms the warning, so a later loss is logged once again instead of every
    // frame.
    warnedNoCamera_ = false;
    return camera;
  }
  if (!warnedNoCamera_) {
    warnedNoCamera_ = true;
    engine::Log::Warning("MiniGameplaySceneInputManager: no mini-game camera; touches are not relayed");
  }
  return nullptr;
}

glm::vec3 MiniGameplaySceneInputManager::GetCurrentMousePositionInWorld() {
  const glm::vec2 screen =
      engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
  const glm::vec3 point(screen, 0.0f);
  engine::Camera* camera = SceneCamera();
  return camera ? camera->ScreenToWorldPoint(point) : point;
}

void MiniGameplaySceneInputManager::Update() {
  if (engine::Input::touchCount() <= 0) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  engine::ListenerList<glm::vec3>* targets = nullptr;
  switch (touch.phase) {
    case engine::TouchPhase::Began:
      isInputActive = true;
      targets = &actionToCallOnInputDown;
      break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      // A drag needs a press seen earlier by this manager; a finger already moving when updates
      // begin calls nothing until it lifts.
      if (isInputActive) targets = &actionToCallOnInputDrag;
      break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
      isInputActive = false;
      targets = &actionToCallOnInputUp;
      break;
  }
  // Checked before the camera lookup, so a scene without listeners never logs the camera warning
  // from here.
  if (!targets || targets->Count() == 0) return;
  engine::Camera* camera = SceneCamera();
  if (!camera) return;
  targets->Invoke(camera->ScreenToWorldPoint(glm::vec3(touch.position, 0.0f)));
}

}  // namespace game
