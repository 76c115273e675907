// World-space box geometry shared by navigation sources and obstacles.
#include "engine/nav/NavGeometry.h"

#include <algorithm>

namespace engine::navgeom {

// Turns placed boxes into world-space corners and outward-wound triangles, and points into flat
// outlines. BoxCorners sets the corner numbering that the face table in AppendBox relies on, so
// the two must change together. ConvexHullXZ is independent of both and accepts any point set. No
// state is kept between calls; AppendBox only adds to the caller's vectors.
std::array<glm::vec3, 8> BoxCorners(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size) {
  const glm::vec3 half = size * 0.5f;
  std::array<glm::vec3, 8> out{};
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the signs: corner 5 (binary 101) is +x, -y, +z.
    const glm::vec3 local =
        center + glm::vec3((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
    out[static_cast<std::size_t>(i)] = glm::vec3(localToWorld * glm::vec4(local, 1.0f));
  }
  return out;
}

void AppendBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size,
               std::vector<float>& vertices, std::vector<int>& triangles) {
  const auto corners = BoxCorners(localToWorld, center, size);
  // Taken before the corners go in, so boxes can share the buffers: with 24 floats present, this
  // box's indices start at 8.
  const int base = static_cast<int>(vertices.size() / 3);
  glm::vec3 middle(0.0f);
  for (const glm::vec3& c : corners) {
    vertices.insert(vertices.end(), {c.x, c.y, c.z});
    middle += c / 8.0f;
  }
  // Faces as corner quads (bit 0 = +x, bit 1 = +y, bit 2 = +z); each is split in two and its
  // winding fixed against the box centre, which works for any affine placement of a box.
  static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
  for (const auto& f : kFaces) {
    const int tris[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
    for (const auto& t : tris) {
      const glm::vec3& a = corners[static_cast<std::size_t>(t[0])];
      const glm::vec3& b = corners[static_cast<std::size_t>(t[1])];
      const glm::vec3& c = corners[static_cast<std::size_t>(t[2])];
      const glm::vec3 normal = glm::cross(b - a, c - a);
      // A mirroring transform flips the normals, so the test runs on world positions; a failing
      // triangle swaps its last two indices.
      const bool outwards = glm::dot(normal, (a + b + c) / 3.0f - middle) >= 0.0f;
      triangles.insert(triangles.end(),
                       {base + t[0], outwards ? base + t[1] : base + t[2], outwards ? base + t[2] : base + t[1]});
    }
  }
}

std::vector<glm::vec2> ConvexHullXZ(const std::vector<glm::vec3>& points) {
  std::vector<glm::vec2> p;
  p.reserve(points.size());
  for (const glm::vec3& v : points) p.emplace_back(v.x, v.z);
  std::sort(p.begin(), p.end(),
            [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Needs the sort above, since unique only drops neighbours; an upright box's top and bottom
  // corners can coincide here.
  p.erase(std::unique(p.begin(), p.end()), p.end());
  if (p.size() < 3) return p;
  auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Monotone chain: lower hull, then upper hull.
  std::vector<glm::vec2> hull(p.size() * 2);
  std::size_t k = 0;
  for (const glm::vec2& v : p) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], v) <= 0.0f) --k;
    hull[k++] = v;
  }
  // Starts at the second-to-last point, as the last already ends the lower hull; `lower` stops the
  // pops from eating into that hull.
  for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], p[i]) <= 0.0f) --k;
    hull[k++] = p[i];
  }
  // The upper pass ends by adding p[0] again, so the repeat is cut.
  hull.resize(k - 1);
  return hull;
}

}  // namespace engine::navgeom
