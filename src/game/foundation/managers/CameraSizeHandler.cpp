// Orthographic camera fitting.
#include "game/foundation/managers/CameraSizeHandler.h"

#include <algorithm>

#include "engine/core/Transform.h"

#include "game/foundation/managers/CameraCache.h"

namespace game {
namespace {

// Fits an orthographic camera to marker sprites; a size here is half the height of the view.
// InitializeSize takes the camera from CameraCache, picks the smallest size that shows the
// required rectangle, then lets the maximum rectangle shrink it.
glm::vec2 WorldSize(const engine::SpriteRenderer& sprite) {
  const glm::vec3 scale = sprite.transform().lossyScale();
  return sprite.size() * glm::vec2(scale.x, scale.y);
}

}  // namespace

void CameraSizeHandler::InitializeSize() {
  engine::Camera* camera = nullptr;
  if (!CameraCache::TryFetchCamera(changeCameraType, camera)) return;
  const engine::SpriteRenderer* required = requiredGameplayBounds.Get();
  if (!required) return;
  const float aspect = camera->aspect();
  const glm::vec3 centre = required->transform().position();
  camera->transform().SetPosition(centre);

  const glm::vec2 requiredSize = WorldSize(*required);
  float size = requiredSize.x / aspect / 2;
  // With aspect 0.5 and a required 10 x 30, the width needs 10 / 0.5 / 2 = 10, which shows a
  // height of 20; 30 is more, so the size becomes 15.
  if (requiredSize.y > 2 * size) size = requiredSize.y / 2;

  glm::vec3 position = centre;
  if (const engine::SpriteRenderer* maximum = maximumGameplayBounds.Get()) {
    const glm::vec3 c = maximum->transform().position();
    const glm::vec2 half = WorldSize(*maximum) * 0.5f;
    const float left = c.x - half.x, right = c.x + half.x, bottom = c.y - half.y, top = c.y + half.y;
    // The maximum wins over the required rectangle: size 15 at aspect 0.5 is 15 wide, so a 12 x 40
    // maximum cuts it to min(12, 20) = 12.
    if (right - left < size * aspect * 2 || top - bottom < 2 * size)
      size = std::min((right - left) / (2 * aspect), (top - bottom) / 2);
    position.x = std::clamp(position.x, left, right);
    position.y = std::clamp(position.y, bottom, top);
  }
  camera->SetOrthographicSize(size);
  camera->transform().SetPosition(position);
}

}  // namespace game
