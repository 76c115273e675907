// Vertices of interface images: simple, nine-sliced and filled (bars and radial wipes).
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
/// fillOrigin values per method (the int stored on the image).
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

/// Local-space triangles (z = 0) with texture coordinates and one colour.
struct UiMesh {
  std::vector<Vertex2D> vertices;
  std::vector<std::uint32_t> indices;
};

/// Texture coordinates are (u0, v0, u1, v1) as Sprite::uv() gives them: v0 is the top row, so
/// the bottom of the rectangle takes v1.
class ImageGeometry {
 public:
  /// One quad over `rect`; with `preserveAspect` the largest rectangle of the sprite's aspect
  /// that fits, placed by `pivot`.
  static UiMesh Simple(const Rect& rect, glm::vec4 uv, Color color, bool preserveAspect = false,
                       glm::vec2 spriteSize = {0, 0}, glm::vec2 pivot = {0.5f, 0.5f});
  /// Nine quads (fewer where a border or the centre has no area, and no centre without
  /// `fillCenter`). `border` is left, bottom, right, top in the rectangle's units, scaled down
  /// together when they do not fit; `innerUv` is the texture rectangle inside the borders.
  static UiMesh Sliced(const Rect& rect, glm::vec4 uv, glm::vec4 innerUv, glm::vec4 border, Color color,
                       bool fillCenter = true);
  /// Horizontal and vertical fills: one quad cut at `amount` (0..1) from the origin side.
  /// Radial fills: a triangle fan from the pivot point (a corner for 90, an edge's middle for
  /// 180, the centre for 360) over the swept part of the rectangle, clockwise on screen when
  /// `clockwise`. Nothing at amount 0.
  static UiMesh Filled(const Rect& rect, glm::vec4 uv, Color color, FillMethod method, int origin, float amount,
                       bool clockwise);
  /// `rect` shrunk to the aspect of `size`, placed by `pivot` (for preserveAspect).
  static Rect FitAspect(const Rect& rect, glm::vec2 size, glm::vec2 pivot);
};

}  // namespace engine::ui
