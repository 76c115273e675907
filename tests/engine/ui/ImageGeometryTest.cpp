// Image geometry: simple, preserve-aspect, nine-slice and fills (bars and radial wipes).
#include "engine/ui/ImageGeometry.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace engine {
namespace {

using ui::FillMethod;
using ui::ImageGeometry;
using ui::Rect;
using ui::UiMesh;

// Each mesh builder of ImageGeometry is called directly with hand-picked rectangles, and the tests
// read the returned mesh without any canvas or rendering. Two helpers reduce a mesh to its
// bounding box and its summed triangle area, so most checks do not depend on vertex order. Fills
// run from a table of cases through one parameterised test. The simple quad test does look at
// single vertices, which ties it to the order the builder emits them in.
const glm::vec4 kFullUv{0, 0, 1, 1};

// The inverted infinities let the first vertex replace both bounds. A mesh without vertices keeps
// them, so its extents mean nothing.
struct Extents {
  glm::vec2 lo{INFINITY}, hi{-INFINITY};
};

Extents Of(const UiMesh& m) {
  Extents e;
  for (const auto& v : m.vertices) {
    e.lo = glm::min(e.lo, glm::vec2(v.position));
    e.hi = glm::max(e.hi, glm::vec2(v.position));
  }
  return e;
}

// Taking the absolute cross product makes winding irrelevant. Overlapping triangles would count
// twice, so a correct total also speaks against overlap.
float Area(const UiMesh& m) {
  float a = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const glm::vec2 p0(m.vertices[m.indices[i]].position), p1(m.vertices[m.indices[i + 1]].position),
        p2(m.vertices[m.indices[i + 2]].position);
    a += std::fabs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
  }
  return a;
}

struct FillCase {
  const char* name;
  FillMethod method;
  // The meaning depends on the method. In the table, 0 is left for Horizontal but bottom for
  // Radial360, while 1 is right for Horizontal and top for Vertical.
  int origin;
  float amount;
  bool clockwise;
  // The radial counts match a fan around the centre: a quarter has the centre, an edge midpoint, a
  // corner and the next midpoint, which makes 4. A full turn has the centre, four corners and the
  // start midpoint twice, which makes 7.
  std::size_t vertices;
  glm::vec2 lo, hi;  // extents in a 200×100 rectangle from (0, 0)
  float area;
};

class UiImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(UiImageFill, CountsExtentsAndArea) {
  const FillCase& c = GetParam();
  const UiMesh m =
      ImageGeometry::Filled(Rect(0, 0, 200, 100), kFullUv, Color::White(), c.method, c.origin, c.amount, c.clockwise);
  EXPECT_EQ(m.vertices.size(), c.vertices);
  // Extents of an empty mesh stay infinite, so the zero-amount case ends once its count is
  // checked.
  if (c.vertices == 0) return;
  const Extents e = Of(m);
  EXPECT_NEAR(e.lo.x, c.lo.x, 1e-3f);
  EXPECT_NEAR(e.lo.y, c.lo.y, 1e-3f);
  EXPECT_NEAR(e.hi.x, c.hi.x, 1e-3f);
  EXPECT_NEAR(e.hi.y, c.hi.y, 1e-3f);
  EXPECT_NEAR(Area(m), c.area, 0.05f) << "the filled part of the rectangle";
}

// Radial wipes are swept angles, so their area is a share of the rectangle only where the
// sweep ends on a corner or an axis; the cases keep to those.
INSTANTIATE_TEST_SUITE_P(
    Fills, UiImageFill,
    ::testing::Values(
        FillCase{"HorizontalHalfFromLeft", FillMethod::Horizontal, 0, 0.5f, true, 4, {0, 0}, {100, 100}, 10000},
        FillCase{"HorizontalHalfFromRight", FillMethod::Horizontal, 1, 0.5f, true, 4, {100, 0}, {200, 100}, 10000},
        FillCase{"VerticalQuarterFromTop", FillMethod::Vertical, 1, 0.25f, true, 4, {0, 75}, {200, 100}, 5000},
        FillCase{"EmptyDrawsNothing", FillMethod::Horizontal, 0, 0, true, 0, {}, {}, 0},
        FillCase{
            "Radial360QuarterFromBottomClockwise", FillMethod::Radial360, 0, 0.25f, true, 4, {0, 0}, {100, 50}, 5000},
        FillCase{"Radial360QuarterFromBottomCounterClockwise",
                 FillMethod::Radial360,
                 0,
                 0.25f,
                 false,
                 4,
                 {100, 0},
                 {200, 50},
                 5000},
        FillCase{"Radial360HalfFromTop", FillMethod::Radial360, 2, 0.5f, true, 5, {100, 0}, {200, 100}, 10000},
        FillCase{"Radial360Full", FillMethod::Radial360, 0, 1, true, 7, {0, 0}, {200, 100}, 20000},
        FillCase{"Radial180HalfOnBottomEdge", FillMethod::Radial180, 0, 0.5f, true, 4, {0, 0}, {100, 100}, 10000},
        FillCase{"Radial90FullFromBottomLeft", FillMethod::Radial90, 0, 1, true, 4, {0, 0}, {200, 100}, 20000}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

TEST(UiImageGeometry, SimpleQuadMapsTheSpriteRowsTopToBottom) {
  const glm::vec4 uv(0.25f, 0.5f, 0.75f, 1.0f);  // v0 is the top row
  const UiMesh m = ImageGeometry::Simple(Rect(-10, -20, 20, 40), uv, Color::Red());
  ASSERT_EQ(m.vertices.size(), 4u);
  EXPECT_EQ(m.indices.size(), 6u);
  EXPECT_EQ(m.vertices[0].position, glm::vec3(-10, -20, 0));
  EXPECT_EQ(m.vertices[0].uv, glm::vec2(0.25f, 1.0f)) << "bottom-left takes the bottom row";
  // Vertex 2 is the corner opposite vertex 0: right column u 0.75, top row v 0.5.
  EXPECT_EQ(m.vertices[2].uv, glm::vec2(0.75f, 0.5f));
  EXPECT_EQ(m.vertices[1].color, Color::Red());
}

TEST(UiImageGeometry, PreserveAspectFitsTheSpriteAndPlacesItByThePivot) {
  // The 50×50 sprite scales by min(200/50, 100/50) = 2 to 100×100. That leaves 100 units spare in
  // width, and pivot x 0 puts all of them on the right; the y pivot has no spare height to share
  // out.
  const UiMesh m = ImageGeometry::Simple(Rect(0, 0, 200, 100), kFullUv, Color::White(), true, {50, 50}, {0, 0.5f});
  const Extents e = Of(m);
  EXPECT_EQ(e.lo, glm::vec2(0, 0));
  EXPECT_EQ(e.hi, glm::vec2(100, 100)) << "a square sprite in a wide rectangle, pushed left by the pivot";
}

TEST(UiImageGeometry, NineSliceKeepsBordersAndShrinksThemWhenTheyDoNotFit) {
  const glm::vec4 inner(0.25f, 0.25f, 0.75f, 0.75f);
  // The first and third borders are the horizontal pair, the second and fourth the vertical one.
  // The middle cell is therefore 300 - 40 = 260 wide and 200 - 60 = 140 high. Slices share no
  // vertices, so nine quads give 36.
  const UiMesh full = ImageGeometry::Sliced(Rect(0, 0, 300, 200), kFullUv, inner, {10, 20, 30, 40}, Color::White());
  EXPECT_EQ(full.vertices.size(), 9u * 4u);
  EXPECT_NEAR(Area(full), 300 * 200, 0.1f);
  const UiMesh hollow =
      ImageGeometry::Sliced(Rect(0, 0, 300, 200), kFullUv, inner, {10, 20, 30, 40}, Color::White(), false);
  EXPECT_EQ(hollow.vertices.size(), 8u * 4u);
  // Borders of 10 + 30 = 40 must fit into 20, so both are halved to 5 and 15. Zero-sized slices
  // are dropped, which leaves two quads side by side.
  const UiMesh tight = ImageGeometry::Sliced(Rect(0, 0, 20, 200), kFullUv, inner, {10, 0, 30, 0}, Color::White());
  EXPECT_EQ(tight.vertices.size(), 2u * 4u) << "no middle column and no top or bottom rows";
  // The only x strictly inside the rectangle is the seam between the two quads. Were there none,
  // split would stay 0 and fail the check.
  float split = 0;
  for (const auto& v : tight.vertices)
    if (v.position.x > 0 && v.position.x < 20) split = v.position.x;
  EXPECT_FLOAT_EQ(split, 5) << "10:30 borders shrunk into 20 units keep their ratio";
}

}  // namespace
}  // namespace engine
