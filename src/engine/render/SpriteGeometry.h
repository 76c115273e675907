// Triangles of a sprite drawn simple or nine-sliced, shared by sprite renderers and masks.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Sprite geometry in the sprite's own plane (x right, y up, z = 0) placed by `model`. The
/// pivot is measured from the rect's bottom-left corner; flips mirror about the pivot.
struct SpriteGeometry {
  const Sprite* sprite = nullptr;  // borrowed for the call
  glm::mat4 model{1.0f};
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  /// Nine-sliced to this size in world units: borders keep their size, the middle stretches.
  bool sliced = false;
  glm::vec2 size{1, 1};

  /// Appends 4 vertices (simple) or 16 (sliced) and their triangles to `out`.
  void AppendTo(TriangleCommand& out) const;
};

}  // namespace engine
