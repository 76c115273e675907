// The town camera's scene objects.
#include "game/scenes/TownCamera.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/scenes/SceneCamera.h"
#include "game/scenes/UiBuilders.h"
#include "game/town/camera/CameraMovementButton.h"
#include "game/town/camera/CameraMovementConfig.h"
#include "game/town/camera/GameplayInteractionRaycaster.h"
#include "game/town/camera/TovrenCameraSetup.h"
#include "game/town/camera/TownLayers.h"
#include "game/town/model/Tovren.h"

namespace game {
namespace {

using engine::GameObject;

/// Thin enough that drag and focus hits on either face sit on the rig's plane.
constexpr float kPlaneThickness = 0.02f;

/// Corners of the rig-plane polygon over a ground square of half side `halfExtent`, in order.
std::vector<engine::Handle<engine::Transform>> MakeCorners(engine::Transform& parent, const std::string& name,
                                                           float halfExtent) {
  GameObject& group = GameObject::Create(name, &parent);
  // The signs walk round the square, so neighbouring entries are the ends of one side. Swapping
  // two of them would make the outline cross itself.
  const std::array<glm::vec2, 4> signs{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};
  std::vector<engine::Handle<engine::Transform>> corners;
  for (std::size_t i = 0; i < signs.size(); ++i) {
    GameObject& corner = GameObject::Create("Corner" + std::to_string(i), &group.transform());
    const glm::vec3 ground(signs[i].x * halfExtent, 0.0f, signs[i].y * halfExtent);
    // The corners limit the rig, not the point it looks at. All four get the same shift, so the
    // outline keeps the ground square's size: a half extent of 10 still gives sides of 20.
    corner.transform().SetLocalPosition(TownCameraLayout::RigPositionFor(ground));
    corners.emplace_back(&corner.transform());
  }
  return corners;
}

}  // namespace

glm::quat TownCameraLayout::Rotation() { return engine::math::Euler(kPitchDegrees, kYawDegrees, 0.0f); }

glm::vec3 TownCameraLayout::RigPositionFor(glm::vec3 groundPoint) {
  // Back along the line of sight until the rig's plane: kPlaneHeight / sin(pitch) world units.
  const glm::vec3 forward = Rotation() * glm::vec3(0, 0, 1);
  // At a pitch of 30 degrees forward.y is -0.5, so a plane height of 10 gives 20 units back. The
  // view must point downwards: a level one would divide by zero.
  const float back = kPlaneHeight / -forward.y;
  // The ground point's own y is ignored, and the result always lies at kPlaneHeight.
  return glm::vec3(groundPoint.x, 0.0f, groundPoint.z) - forward * back;
}

TownCameraRig BuildTownCameraRig(engine::Transform* parent) {
  GameObject& plane = GameObject::Create("TownCameraPlane", parent);
  // The movement component's mask below names this same layer; the two must change together for
  // its hits to find the plane.
  plane.SetLayer(kTownCameraPlaneLayer);
  plane.transform().SetLocalPosition({0.0f, TownCameraLayout::kPlaneHeight, 0.0f});
  auto& box = plane.AddComponent<engine::BoxCollider>();
  // The box takes full sizes, so the half size is doubled.
  box.SetSize({2 * TownCameraLayout::kPlaneHalfSize, kPlaneThickness, 2 * TownCameraLayout::kPlaneHalfSize});

  GameObject& rig = GameObject::Create("TownCameraRig", parent);
  rig.transform().SetLocalPosition(TownCameraLayout::RigPositionFor(TownCameraLayout::kInitialViewCentre));
  rig.transform().SetLocalRotation(TownCameraLayout::Rotation());

  // The camera sits behind the rig along the rig's own z axis. Being orthographic, it shows the
  // same area at any distance; the distance only decides what falls between the clip planes.
  engine::Camera& camera = MakeSceneCamera("TownCamera", &rig.transform(),
                                           {.position = {0.0f, 0.0f, -TownCameraLayout::kCameraDistance},
                                            .orthographicSize = TownCameraLayout::kInitialZoom,
                                            // pale sky behind the ground's edge
                                            .background = engine::Color(0.62f, 0.80f, 0.90f),
                                            .cacheType = CameraCacheType::MAIN_SCENE_CAMERA});
  GameObject& cameraObject = camera.gameObject();
  auto& movement = cameraObject.AddComponent<SmoothCameraMovementInPlane>();
  movement.camColliderMask = engine::LayerMask::MaskOf(kTownCameraPlaneLayer);
  // Movement drives the rig, and the camera follows as its child with its offset unchanged.
  movement.MainControlTransform = &rig.transform();
  // Activated last, so the mask and the rig are set before the components on this object start to
  // run.
  cameraObject.SetActive(true);
  return {&camera, &movement};
}

GameObject& BuildTownCameraControls(engine::Transform* parent) {
  GameObject& canvasObject =
      scene_ui::MakeScreenCanvas("TownCameraControls", parent, TownCameraLayout::kControlsSortingOrder).gameObject();

  GameObject& control =
      GameObject::Create<engine::ui::RectTransform>("CameraMovementControl", &canvasObject.transform());
  // The cast holds because the object was created with a RectTransform just above.
  static_cast<engine::ui::RectTransform&>(control.transform()).FillParent();
  // Invisible but a raycast target: it takes every press that the heads-up display lets through.
  control.AddComponent<engine::ui::Image>().SetColor(engine::Color::Clear());
  // The controls name their camera by registry type and need no pointer to the rig. The type must
  // match the one BuildTownCameraRig gives its camera, here and on the raycaster below.
  control.AddComponent<CameraMovementButton>().targetCameraType = CameraCacheType::MAIN_SCENE_CAMERA;
  auto& raycaster = control.AddComponent<GameplayInteractionRaycaster>();
  raycaster.targetRaycastLayer = engine::LayerMask::MaskOf(kTownTapLayer);
  raycaster.targetCamera = CameraCacheType::MAIN_SCENE_CAMERA;
  return control;
}

TovrenCameraSetup& AddTownCameraSetup(GameObject& townRoot) {
  auto& setup = townRoot.AddComponent<TovrenCameraSetup>();
  for (const char* path : kTownCameraConfigPaths) {
    // A path that loads nothing is skipped: the list keeps the order of the paths but can be
    // shorter.
    if (auto config = engine::Resources::Load<CameraMovementConfig>(path))
      setup.cityCameraMovementConfigs.push_back(std::move(config));
  }

  engine::Transform& root = townRoot.transform();
  GameObject& start = GameObject::Create("CameraStartPosition", &root);
  // The same pose as the rig gets in BuildTownCameraRig, but local to the town root; the two
  // coincide in the world only if both parents share one space.
  start.transform().SetLocalPosition(TownCameraLayout::RigPositionFor(TownCameraLayout::kInitialViewCentre));
  start.transform().SetLocalRotation(TownCameraLayout::Rotation());
  setup.initialCameraPositionTransform = &start.transform();
  setup.initialZoomLevel = TownCameraLayout::kInitialZoom;

  GameObject& bounds = GameObject::Create("CameraBounds", &root);
  // Both outlines are centred on the bounds object's origin and differ only in extent.
  setup.planeTransforms = MakeCorners(bounds.transform(), "Default", TownCameraLayout::kDefaultViewHalfExtent);
  setup.maxPlaneTransforms = MakeCorners(bounds.transform(), "Max", TownCameraLayout::kMaxViewHalfExtent);

  // The link is made only if the root already carries a Tovren, so add that component before
  // calling this. Otherwise the caller still gets the setup back and can link it.
  if (auto* tovren = townRoot.GetComponent<Tovren>()) tovren->tovrenCameraSetup = &setup;
  return setup;
}

}  // namespace game
