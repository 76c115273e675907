// The scene builders' camera set-up.
#include "game/scenes/SceneCamera.h"

#include "game/foundation/managers/CameraCache.h"

namespace game {

engine::Camera& MakeSceneCamera(const std::string& name, engine::Transform* parent, const SceneCameraStyle& style) {
  engine::GameObject& cameraObject = engine::GameObject::CreateInactive(name, parent);
  cameraObject.SetLabel("MainCamera");
  // The offset is local, so a turned parent turns it too: {0, 0, -d} under a tilted rig lies d
  // units back along the rig's line of sight.
  cameraObject.transform().SetLocalPosition(style.position);
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.SetOrthographic(true);
  // A size of 8 shows 16 world units from bottom to top.
  camera.SetOrthographicSize(style.orthographicSize);
  camera.SetNearClipPlane(0.3f);
  camera.SetFarClipPlane(1000.0f);
  camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
  camera.SetBackgroundColor(style.background);
  cameraObject.AddComponent<CameraCache>().cameraCacheType = style.cacheType;
  return camera;
}

}  // namespace game
