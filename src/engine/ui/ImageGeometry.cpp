// Image quads, nine-slices and fills.
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine::ui {
namespace {

/// Texture coordinate of a local point, by its place in the rectangle.
glm::vec2 UvAt(const Rect& r, glm::vec4 uv, glm::vec2 p) {
  // A rectangle without width or height takes the fraction 0 instead of dividing by zero.
  const float tx = r.width != 0 ? (p.x - r.x) / r.width : 0;
  const float ty = r.height != 0 ? (p.y - r.y) / r.height : 0;
  // Height blends from uv.w at the bottom to uv.y at the top. With uv (0, 0, 1, 1), a point a
  // quarter of the way up gets 1 + (0 - 1) * 0.25 = 0.75.
  return {uv.x + (uv.z - uv.x) * tx, uv.w + (uv.y - uv.w) * ty};
}

void AddVertex(UiMesh& m, glm::vec2 p, glm::vec2 uv, Color c) {
  m.vertices.push_back(Vertex2D{glm::vec3(p, 0), uv, c});
}

/// Quad from (x0, y0) to (x1, y1) with texture coordinates u0..u1 left to right and vb..vt
/// bottom to top.
void AddQuad(UiMesh& m, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, Color c) {
  // Read before the four vertices go in, so the indices point at this quad: the second quad of a
  // mesh has base 4 and adds 4, 5, 6, 6, 7, 4.
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  AddVertex(m, {lo.x, lo.y}, {uvLo.x, uvLo.y}, c);
  AddVertex(m, {lo.x, hi.y}, {uvLo.x, uvHi.y}, c);
  AddVertex(m, {hi.x, hi.y}, {uvHi.x, uvHi.y}, c);
  AddVertex(m, {hi.x, lo.y}, {uvHi.x, uvLo.y}, c);
  for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) m.indices.push_back(base + i);
}

/// Where a ray from `c` (inside or on the rectangle) along `angle` degrees leaves it.
glm::vec2 Boundary(const Rect& r, glm::vec2 c, float angle) {
  const glm::vec2 d(std::cos(angle * math::kDeg2Rad), std::sin(angle * math::kDeg2Rad));
  // Each axis gives the distance to the edge the ray heads for, and the nearest one wins. From the
  // centre of a 200 by 100 rectangle at 45 degrees, x gives 141.4 and y gives 70.7, so the ray
  // leaves through the top, 50 right of and 50 above the centre.
  float t = INFINITY;
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
  if (!std::isfinite(t)) t = 0;
  glm::vec2 p = c + d * t;
  // Snap to the edges: the cosines of right angles are not exactly zero.
  p.x = std::clamp(p.x, r.xMin(), r.xMax());
  p.y = std::clamp(p.y, r.yMin(), r.yMax());
  return p;
}

float Wrap360(float a) {
  // fmod keeps the sign of its input: -450 becomes -90, which the next line lifts to 270.
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

// The outline runs from the start ray over the corners it passes to the end ray, all joined to the
// centre. Without the corners, a straight line between the two boundary points would cut them off.
// A positive sweep turns counter-clockwise, a negative one clockwise.
UiMesh RadialFan(const Rect& r, glm::vec4 uv, Color color, glm::vec2 centre, float start, float sweep) {
  UiMesh m;
  std::vector<glm::vec2> points{centre, Boundary(r, centre, start)};
  struct Corner {
    float along;
    glm::vec2 p;
  };
  std::vector<Corner> corners;
  for (glm::vec2 k : {r.min(), glm::vec2(r.xMin(), r.yMax()), r.max(), glm::vec2(r.xMax(), r.yMin())}) {
    const glm::vec2 d = k - centre;
    // For Radial90 the centre is itself a corner: it has no direction from there and is already
    // the first point.
    if (glm::dot(d, d) < 1e-8f) continue;
    const float angle = std::atan2(d.y, d.x) * math::kRad2Deg;
    // Degrees turned before the corner is met, in the direction of the sweep. With start 270 and
    // sweep -180, a corner at 135 lies 135 along and is kept; one at 45 lies 225 along and is
    // dropped.
    const float along = sweep >= 0 ? Wrap360(angle - start) : Wrap360(start - angle);
    if (along > 1e-4f && along < std::fabs(sweep) - 1e-4f) corners.push_back({along, k});
  }
  // The corners were gathered in a fixed order, but the fan must meet them in sweep order or its
  // triangles would overlap.
  std::sort(corners.begin(), corners.end(), [](const Corner& a, const Corner& b) { return a.along < b.along; });
  for (const Corner& k : corners) points.push_back(k.p);
  points.push_back(Boundary(r, centre, start + sweep));
  for (glm::vec2 p : points) AddVertex(m, p, UvAt(r, uv, p), color);
  for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
    m.indices.push_back(0);
    m.indices.push_back(i);
    m.indices.push_back(i + 1);
  }
  return m;
}

}  // namespace

Rect ImageGeometry::FitAspect(const Rect& rect, glm::vec2 size, glm::vec2 pivot) {
  // The negated tests also catch NaN. A zero size, as NativeSize gives without a sprite, returns
  // the rectangle unchanged and keeps the divisions below valid.
  if (!(size.x > 0 && size.y > 0) || !(rect.width > 0 && rect.height > 0)) return rect;
  const float spriteAspect = size.x / size.y;
  const float rectAspect = rect.width / rect.height;
  Rect r = rect;
  // A 200 by 100 sprite in a 100 by 100 rectangle has aspect 2 against 1: the width stays, the
  // height becomes 50, and a pivot of 0.5 moves it up by half of the spare 50.
  if (spriteAspect > rectAspect) {
    r.height = rect.width / spriteAspect;
    r.y += (rect.height - r.height) * pivot.y;
  } else {
    r.width = rect.height * spriteAspect;
    r.x += (rect.width - r.width) * pivot.x;
  }
  return r;
}

UiMesh ImageGeometry::Simple(const Rect& rect, glm::vec4 uv, Color color, bool preserveAspect, glm::vec2 spriteSize,
                             glm::vec2 pivot) {
  const Rect r = preserveAspect ? FitAspect(rect, spriteSize, pivot) : rect;
  UiMesh m;
  AddQuad(m, r.min(), r.max(), {uv.x, uv.w}, {uv.z, uv.y}, color);
  return m;
}

UiMesh ImageGeometry::Sliced(const Rect& rect, glm::vec4 uv, glm::vec4 innerUv, glm::vec4 border, Color color,
                             bool fillCenter) {
  // Borders that do not fit shrink together so the corners keep their shape.
  const float horizontal = border.x + border.z;
  const float vertical = border.y + border.w;
  // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, which leaves the middle
  // column no width. Each axis is scaled on its own.
  if (horizontal > rect.width && horizontal > 0) {
    const float k = rect.width / horizontal;
    border.x *= k;
    border.z *= k;
  }
  if (vertical > rect.height && vertical > 0) {
    const float k = rect.height / vertical;
    border.y *= k;
    border.w *= k;
  }
  // Four grid lines per axis, with texture lines under the same indices: cell i lies between lines
  // i and i + 1 in both.
  const float xs[4] = {rect.xMin(), rect.xMin() + border.x, rect.xMax() - border.z, rect.xMax()};
  const float ys[4] = {rect.yMin(), rect.yMin() + border.y, rect.yMax() - border.w, rect.yMax()};
  const float us[4] = {uv.x, innerUv.x, innerUv.z, uv.z};
  const float vs[4] = {uv.w, innerUv.w, innerUv.y, uv.y};  // bottom to top
  UiMesh m;
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1 && !fillCenter) continue;
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      AddQuad(m, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, color);
    }
  }
  return m;
}

UiMesh ImageGeometry::Filled(const Rect& r, glm::vec4 uv, Color color, FillMethod method, int origin, float amount,
                             bool clockwise) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0 || r.width <= 0 || r.height <= 0) return {};
  UiMesh m;
  switch (method) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      const int axis = method == FillMethod::Horizontal ? 0 : 1;
      glm::vec2 lo = r.min(), hi = r.max();
      const float length = r.size()[axis] * amount;
      if (origin == 1) {
        lo[axis] = hi[axis] - length;
      } else {
        hi[axis] = lo[axis] + length;
      }
      // Texture coordinates come from the cut corners in the full rectangle, so the picture is
      // uncovered, not squeezed: a quarter fill from the left shows its left quarter.
      AddQuad(m, lo, hi, UvAt(r, uv, lo), UvAt(r, uv, hi), color);
      return m;
    }
    case FillMethod::Radial90: {
      // Corners in fill-origin order, with the angle of their first edge counter-clockwise.
      const glm::vec2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
      const float firstEdge[4] = {0, 270, 180, 90};
      const int o = std::clamp(origin, 0, 3);
      const float sweep = 90.0f * amount;
      // Clockwise starts at the corner's other edge and turns back. At the bottom left with amount
      // 0.5, counter-clockwise covers 0 to 45 degrees and clockwise 90 to 45.
      return clockwise ? RadialFan(r, uv, color, corners[o], firstEdge[o] + 90.0f, -sweep)
                       : RadialFan(r, uv, color, corners[o], firstEdge[o], sweep);
    }
    case FillMethod::Radial180: {
      const glm::vec2 c = r.center();
      const glm::vec2 middles[4] = {{c.x, r.yMin()}, {r.xMin(), c.y}, {c.x, r.yMax()}, {r.xMax(), c.y}};
      // Angle along the edge that has the rectangle on its counter-clockwise side: from the bottom
      // middle, 0 points right and a half turn passes over the top to the left.
      const float firstEdge[4] = {0, 270, 180, 90};
      const int o = std::clamp(origin, 0, 3);
      const float sweep = 180.0f * amount;
      return clockwise ? RadialFan(r, uv, color, middles[o], firstEdge[o] + 180.0f, -sweep)
                       : RadialFan(r, uv, color, middles[o], firstEdge[o], sweep);
    }
    case FillMethod::Radial360: {
      const float startAngle[4] = {270, 0, 90, 180};  // bottom, right, top, left
      const float sweep = 360.0f * amount;
      const float start = startAngle[std::clamp(origin, 0, 3)];
      // At amount 1 the start and end points coincide and all four corners lie between them, which
      // makes five triangles.
      return RadialFan(r, uv, color, r.center(), start, clockwise ? -sweep : sweep);
    }
  }
  return m;
}

}  // namespace engine::ui
