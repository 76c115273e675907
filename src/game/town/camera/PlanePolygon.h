// Point-in-polygon and nearest-point queries on a flat polygon placed anywhere in 3D.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace game {

/// Where a point lands when kept inside a polygon: the kept position and whether the point
/// itself (projected onto the polygon's plane) was inside.
struct PolygonPosition {
  glm::vec3 position{0, 0, 0};
  bool inside = false;
};

/// The polygon is its corners in order (either winding); its plane is the one through corners
/// 0, 1 and 2. Fewer than 3 corners is no polygon: nothing is inside and nothing is moved.
class PlanePolygon {
 public:
  /// Unit normal of the plane through corners 0, 1 and 2; zero when they are (nearly) collinear
  /// or there are fewer than 3.
  static glm::vec3 Normal(const std::vector<glm::vec3>& corners);
  /// `point` moved along the normal onto the plane; unchanged with a zero normal.
  static glm::vec3 ProjectOntoPlane(const glm::vec3& point, const std::vector<glm::vec3>& corners);
  /// Even-odd test of `point`, projected onto the plane, in the plane's own coordinates, so a
  /// polygon lying flat on the ground works as well as an upright one.
  static bool Contains(const glm::vec3& point, const std::vector<glm::vec3>& corners);
  /// The projection of `point` when inside; otherwise the nearest point of the polygon's edges
  /// (the first edge wins ties, edges k to k+1 in order). Fewer than 3 corners: `point`, outside.
  static PolygonPosition Nearest(const glm::vec3& point, const std::vector<glm::vec3>& corners);
};

}  // namespace game
