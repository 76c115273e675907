// Builders of the town's camera: the rig and camera, the full-screen camera control, the set-up.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

#include "game/town/camera/SmoothCameraMovementInPlane.h"

namespace game {

class TovrenCameraSetup;

/// The town's view, fixed by its geometry: the ground is the plane y = 0 with the slots inside
/// x, z in [-45, 45]. The orthographic camera looks down at kPitchDegrees, turned kYawDegrees
/// about +y; its rig slides on a horizontal plane kPlaneHeight above the ground, high enough that
/// every focus point (a slot 20 below or 5 above the ground) has its line of sight meet it.
struct TownCameraLayout {
  static constexpr float kPitchDegrees = 45.0f;
  static constexpr float kYawDegrees = 45.0f;
  /// World units from the rig back to the camera, along the line of sight.
  static constexpr float kCameraDistance = 150.0f;
  /// Height of the rig's plane above the ground.
  static constexpr float kPlaneHeight = 10.0f;
  /// Half the side of the square rig-plane collider; well past the ground so edge touches hit it.
  static constexpr float kPlaneHalfSize = 200.0f;
  /// Half sides of the ground squares the view centre stays over: at rest, and while dragging.
  static constexpr float kDefaultViewHalfExtent = 35.0f;
  static constexpr float kMaxViewHalfExtent = 50.0f;
  /// Start zoom (orthographic half-height in world units) and the ground point seen at the centre.
  static constexpr float kInitialZoom = 55.0f;
  static constexpr glm::vec3 kInitialViewCentre{0.0f, 0.0f, 0.0f};
  /// Draw order of the camera control's canvas: below the heads-up display.
  static constexpr int kControlsSortingOrder = -100;

  /// Rotation of the rig (and so of the camera's line of sight).
  static glm::quat Rotation();
  /// The rig position whose line of sight meets the ground at `groundPoint` (y ignored).
  static glm::vec3 RigPositionFor(glm::vec3 groundPoint);
};

/// Resource paths of the camera tuning assets the town's set-up loads, in list order.
inline constexpr const char* kTownCameraConfigPaths[] = {"Settings/Camera/TownCameraMovement_Android"};

struct TownCameraRig {
  engine::Handle<engine::Camera> camera;
  engine::Handle<SmoothCameraMovementInPlane> movement;
};

/// Under `parent` (the town scene's root side, at the origin): the invisible rig plane (a thin
/// box on kTownCameraPlaneLayer), the rig "TownCameraRig" at the start view and its child
/// "TownCamera" (orthographic, labelled "MainCamera", registered as MAIN_SCENE_CAMERA) with the
/// controller, which stays idle until InitializeCameraMovement.
TownCameraRig BuildTownCameraRig(engine::Transform* parent);
/// Under `parent`: the screen canvas "TownCameraControls" (overlay, sorting order
/// kControlsSortingOrder, 1080×1920 reference) with the full-screen, invisible
/// "CameraMovementControl" carrying a CameraMovementButton and a GameplayInteractionRaycaster
/// (tap layer kTownTapLayer, camera MAIN_SCENE_CAMERA). Returns the control's object.
engine::GameObject& BuildTownCameraControls(engine::Transform* parent);
/// Adds TovrenCameraSetup to the town template's root: the tunings of kTownCameraConfigPaths,
/// the start transform, start zoom and both polygons' corners as children of the root. Also
/// binds it as the root's Tovren camera set-up when a Tovren is there.
TovrenCameraSetup& AddTownCameraSetup(engine::GameObject& townRoot);

}  // namespace game
