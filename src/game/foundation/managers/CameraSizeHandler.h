// Fits an orthographic camera to rectangles marked by sprites in the world.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

#include "game/foundation/managers/CameraCacheType.h"

namespace game {

/// A marker sprite's rectangle spans its world position ± half its world size on each axis.
/// Sizing reads only the camera kind, the required and the maximum rectangle.
class CameraSizeHandler : public engine::Component {
 public:
  CameraCacheType changeCameraType = CameraCacheType::MAIN_SCENE_CAMERA;
  /// Kept for scene data; not read by the sizing.
  int boxRaycastMask = 0;
  glm::vec2 levelSizeOffset{0, 0};
  /// Must be visible whole: the camera centres on it and shows at least its width and height.
  engine::Handle<engine::SpriteRenderer> requiredGameplayBounds;
  /// Kept for scene data; not read by the sizing.
  engine::Handle<engine::SpriteRenderer> minimumGameplayBounds;
  /// The view never extends past it when it is smaller than the view; the centre stays inside it.
  engine::Handle<engine::SpriteRenderer> maximumGameplayBounds;

  /// Fits the registered camera of `changeCameraType`; nothing when there is none.
  void InitializeSize();
};

}  // namespace game
