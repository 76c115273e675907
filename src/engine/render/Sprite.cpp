// Sprite texture coordinates.
#include "engine/render/Sprite.h"

namespace engine {

glm::vec4 Sprite::uv() const {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return {0, 0, 1, 1};
  float w = static_cast<float>(texture->width());
  float h = static_cast<float>(texture->height());
  return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

}  // namespace engine
