// Sprite quads and nine-slices.
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <array>

namespace engine {

// Lays out a grid of vertices around the pivot, 2×2 for a simple sprite or 4×4 for a nine-slice,
// places it with the model matrix and joins it into triangles. Rows run bottom to top while v
// grows downwards, so v starts at uv.w. Flips negate positions only, which mirrors the picture
// about the pivot.
void SpriteGeometry::AppendTo(TriangleCommand& out) const {
  if (!sprite) return;
  const Sprite& s = *sprite;
  const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f;
  const glm::vec2 extent = sliced ? size : s.size();
  const glm::vec4 uv = s.uv();  // u0, v0 (top), u1, v1 (bottom)
  const glm::vec2 pixelsToUv{s.rect.z > 0 ? (uv.z - uv.x) / s.rect.z : 0.0f,
                             s.rect.w > 0 ? (uv.w - uv.y) / s.rect.w : 0.0f};

  // Columns and rows of the grid: 2 for a simple sprite, 4 for a nine-slice.
  std::array<float, 4> xs{}, ys{}, us{}, vs{};
  int n = 2;
  const float left = -s.pivot.x * extent.x;
  const float bottom = -s.pivot.y * extent.y;
  const float right = left + extent.x;
  const float top = bottom + extent.y;
  if (sliced) {
    n = 4;
    float bl = s.border.x / ppu, bb = s.border.y / ppu, br = s.border.z / ppu, bt = s.border.w / ppu;
    // Borders wider than the size shrink together so the slices never overlap.
    if (bl + br > extent.x && bl + br > 0) {
      // Borders of 0.2 and 0.2 in a width of 0.3 give k = 0.75, so each becomes 0.15 and the
      // middle column has no width.
      const float k = extent.x / (bl + br);
      bl *= k;
      br *= k;
    }
    if (bb + bt > extent.y && bb + bt > 0) {
      const float k = extent.y / (bb + bt);
      bb *= k;
      bt *= k;
    }
    xs = {left, left + bl, right - br, right};
    ys = {bottom, bottom + bb, top - bt, top};
    // Uses the full pixel borders even when the drawn ones shrank, so border art is squeezed, not
    // cropped.
    us = {uv.x, uv.x + s.border.x * pixelsToUv.x, uv.z - s.border.z * pixelsToUv.x, uv.z};
    vs = {uv.w, uv.w - s.border.y * pixelsToUv.y, uv.y + s.border.w * pixelsToUv.y, uv.y};
  } else {
    xs = {left, right, 0, 0};
    ys = {bottom, top, 0, 0};
    us = {uv.x, uv.z, 0, 0};
    vs = {uv.w, uv.y, 0, 0};
  }

  // Indices start after the vertices already in the command, so several sprites can be appended to
  // one.
  const auto base = static_cast<std::uint32_t>(out.vertices.size());
  const float fx = flipX ? -1.0f : 1.0f;
  const float fy = flipY ? -1.0f : 1.0f;
  for (int row = 0; row < n; ++row) {
    for (int col = 0; col < n; ++col) {
      const glm::vec4 p = model * glm::vec4(xs[col] * fx, ys[row] * fy, 0.0f, 1.0f);
      out.vertices.push_back({glm::vec3(p), {us[col], vs[row]}, color});
    }
  }
  const auto stride = static_cast<std::uint32_t>(n);
  for (std::uint32_t row = 0; row + 1 < stride; ++row) {
    for (std::uint32_t col = 0; col + 1 < stride; ++col) {
      // Lower-left corner of the cell; with base 0 and stride 2 the triangles are 0, 1, 3 and 0,
      // 3, 2.
      const std::uint32_t a = base + row * stride + col;
      out.indices.insert(out.indices.end(), {a, a + 1, a + stride + 1, a, a + stride + 1, a + stride});
    }
  }
}

}  // namespace engine
