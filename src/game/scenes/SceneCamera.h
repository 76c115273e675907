// The one way a scene builder makes its main camera: the town's and the mini-games' differ only
// in where they stand, how much they see, what they clear to and which registry entry they fill.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include "game/foundation/managers/CameraCacheType.h"

namespace game {

struct SceneCameraStyle {
  /// Local position under the parent.
  glm::vec3 position{0.0f};
  /// Half the view's height in world units (the camera is orthographic).
  float orthographicSize = 5.0f;
  engine::Color background{};
  CameraCacheType cacheType = CameraCacheType::MAIN_SCENE_CAMERA;
};

/// An inactive object `name` under `parent`, labelled "MainCamera", with an orthographic camera
/// (near 0.3, far 1000, cleared to the background) and its CameraCache entry. It stays inactive so
/// the entry's kind is set before the camera registers itself: the caller adds its controller and
/// then activates the object.
engine::Camera& MakeSceneCamera(const std::string& name, engine::Transform* parent, const SceneCameraStyle& style);

}  // namespace game
