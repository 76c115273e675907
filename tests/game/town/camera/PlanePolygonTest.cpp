// Allowed-position polygons: inside tests in the polygon's own plane and nearest kept positions.
#include "game/town/camera/PlanePolygon.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace game {
namespace {

// A 20 × 10 rectangle lying flat on the town's plane at height 10, and the same outline standing
// upright in the x-y plane at z = 3.
const std::vector<glm::vec3> kFlat{{-10, 10, -5}, {-10, 10, 5}, {10, 10, 5}, {10, 10, -5}};
// This outline faces along z instead of y, so an inside test that just dropped the height would
// fail here; the plane has to come from the corners.
const std::vector<glm::vec3> kUpright{{-10, -5, 3}, {-10, 5, 3}, {10, 5, 3}, {10, -5, 3}};

TEST(TownCameraPlanePolygon, InsideIsJudgedInThePolygonsOwnPlane) {
  struct Case {
    const char* name;
    const std::vector<glm::vec3>* polygon;
    glm::vec3 point;
    bool inside;
  };
  // Points off the plane are judged by their projection: (9.5, 40, -4.5) lands on (9.5, 10, -4.5),
  // within x ±10 and z ±5, while (0, 10, 6) is past z = 5.
  const Case cases[] = {
      {"flat, centre", &kFlat, {0, 10, 0}, true},
      {"flat, near a corner, off the plane", &kFlat, {9.5f, 40, -4.5f}, true},
      {"flat, beyond the long side", &kFlat, {11, 10, 0}, false},
      {"flat, beyond the short side", &kFlat, {0, 10, 6}, false},
      {"upright, centre", &kUpright, {0, 0, 3}, true},
      {"upright, in front of it", &kUpright, {9, 4, -50}, true},
      {"upright, above it", &kUpright, {0, 6, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlanePolygon::Contains(c.point, *c.polygon), c.inside);
    // Nearest must give the same verdict as Contains for the same point, inside or out.
    const PolygonPosition kept = PlanePolygon::Nearest(c.point, *c.polygon);
    EXPECT_EQ(kept.inside, c.inside);
  }
}

TEST(TownCameraPlanePolygon, ATiltedConcaveOutlineAgreesWithTheSameOutlineLaidFlat) {
  // An L shape, then the same L turned 30° about x: in-plane answers must not change.
  const std::vector<glm::vec2> outline{{0, 0}, {0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}};
  const float c = std::cos(glm::radians(30.0f));
  const float s = std::sin(glm::radians(30.0f));
  std::vector<glm::vec3> flat;
  std::vector<glm::vec3> tilted;
  for (glm::vec2 p : outline) {
    flat.push_back({p.x, 0, p.y});
    // Since s² + c² = 1, a point keeps its distance from the x axis, so the tilted L has the same
    // size and shape as the flat one.
    tilted.push_back({p.x, p.y * s, p.y * c});
  }
  const glm::vec2 probes[] = {{2, 8}, {8, 2}, {8, 8}, {5, 5}, {-1, 2}, {3.9f, 9.9f}};
  for (glm::vec2 p : probes) {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    // x = 4 splits the L into a tall arm (y up to 10) and a low arm (y up to 4). The probe (5, 5)
    // lies in the notch but within the convex hull, so a test that assumes a convex outline gets
    // it wrong.
    const bool expected = p.x < 4 ? (p.x > 0 && p.y > 0 && p.y < 10) : (p.x < 10 && p.y > 0 && p.y < 4);
    EXPECT_EQ(PlanePolygon::Contains({p.x, 0, p.y}, flat), expected);
    EXPECT_EQ(PlanePolygon::Contains({p.x, p.y * s, p.y * c}, tilted), expected);
  }
}

TEST(TownCameraPlanePolygon, OutsidePointsKeepTheNearestEdgePointOfTheirProjection) {
  // Height 30 drops to the plane's 10, then x 15 is held at the edge x = 10, while z 2 is kept.
  PolygonPosition kept = PlanePolygon::Nearest({15, 30, 2}, kFlat);
  EXPECT_FALSE(kept.inside);
  EXPECT_NEAR(glm::distance(kept.position, glm::vec3(10, 10, 2)), 0.0f, 1e-5f) << "side point, on the plane";
  kept = PlanePolygon::Nearest({14, 10, 9}, kFlat);
  EXPECT_NEAR(glm::distance(kept.position, glm::vec3(10, 10, 5)), 0.0f, 1e-5f) << "corner region: the corner";
  kept = PlanePolygon::Nearest({3, -7, 1}, kFlat);
  EXPECT_TRUE(kept.inside);
  EXPECT_NEAR(glm::distance(kept.position, glm::vec3(3, 10, 1)), 0.0f, 1e-5f) << "inside: moved onto the plane only";
}

TEST(TownCameraPlanePolygon, FewerThanThreeCornersLimitNothingAndContainNothing) {
  const std::vector<glm::vec3> two{{0, 0, 0}, {10, 0, 0}};
  const glm::vec3 p{3, 4, 5};
  EXPECT_FALSE(PlanePolygon::Contains(p, two));
  // With no plane to project onto, the point comes back unchanged and is still reported as
  // outside.
  const PolygonPosition kept = PlanePolygon::Nearest(p, two);
  EXPECT_EQ(kept.position, p);
  EXPECT_FALSE(kept.inside);
  // Three corners pass a plain count check, but the cross product of these edges is zero, so they
  // define no plane.
  EXPECT_FALSE(PlanePolygon::Contains(p, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}})) << "collinear corners hold no area";
}

}  // namespace
}  // namespace game
