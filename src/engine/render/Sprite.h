// A sprite: a rectangle of a texture with a pivot, a size in world units and nine-slice borders.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  /// Pixel rectangle in the texture: x, y (top-left origin), width, height.
  glm::vec4 rect{0, 0, 0, 0};
  /// Pivot in 0..1 of the rect (0.5, 0.5 = centre).
  glm::vec2 pivot{0.5f, 0.5f};
  /// Texture pixels per world unit.
  float pixelsPerUnit = 100.0f;
  /// Nine-slice borders in pixels: left, bottom, right, top (0 = none).
  glm::vec4 border{0, 0, 0, 0};

  /// Size in world units.
  glm::vec2 size() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }
  /// Normalised UV rectangle (u0, v0, u1, v1) with v growing downwards as the image rows do.
  glm::vec4 uv() const;
};

}  // namespace engine
