// Lines and trails: ribbon vertex counts, widths and colours along the length, trail point life.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

#include "tests/engine/render/RenderCommandTestUtil.h"
#include "tests/engine/render/RenderTestFixture.h"

namespace engine::testing {
namespace {

// Builds the main camera's render pass and inspects the ribbon of triangles that a line or trail
// turns into. Each point gives two neighbouring vertices, so point i sits at 2i and 2i + 1, and
// the distance between the two is the width there. Ribbon builds a new pass on every call and so
// shows the renderer's current settings; it needs the camera made in SetUp. Line tests set their
// points directly, while trail tests move the object and run frames or add points by hand.
class RenderLineTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    MakeOrthoCamera();
  }
  /// The single ribbon of the pass, copied.
  static TriangleCommand Ribbon() {
    const RenderPass pass = RenderPipeline::BuildCameraPass(*Camera::main());
    auto triangles = Triangles(pass);
    // Returned by value because the pass is local. A pass without triangles gives an empty
    // command, so tests can simply expect a size of 0.
    return triangles.empty() ? TriangleCommand{} : *triangles.front();
  }
};

TEST_F(RenderLineTest, VertexCountsForOpenClosedAndTooShortLines) {
  LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
  struct Case {
    int points;
    bool loop;
    std::size_t vertices, indices;
  };
  // An open line of n points has 2n vertices and 6(n - 1) indices: 4 points give 8 and 18. Closing
  // it repeats the first point at the end, giving 5 pairs, or 10 vertices, and 4 segments, or 24
  // indices.
  const Case cases[] = {{0, false, 0, 0},  {1, false, 0, 0},  {2, false, 4, 6},
                        {4, false, 8, 18}, {4, true, 10, 24}, {2, true, 4, 6}};  // a loop needs three points
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.points << " points, loop " << c.loop);
    std::vector<glm::vec3> points;
    for (int i = 0; i < c.points; ++i) points.push_back({static_cast<float>(i), static_cast<float>(i % 2), 0});
    line.SetPositions(points);
    line.SetLoop(c.loop);
    const TriangleCommand ribbon = Ribbon();
    EXPECT_EQ(ribbon.vertices.size(), c.vertices);
    EXPECT_EQ(ribbon.indices.size(), c.indices);
  }
}

TEST_F(RenderLineTest, WidthAndColourRunFromStartToEnd) {
  LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
  // The segments are 1 and 3 long on purpose: width follows distance, not point number. The middle
  // point is at 1 / 4, where the width is 2 - 1.5 × 0.25 = 1.625.
  line.SetPositions({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
  line.SetWidth(2.0f, 0.5f);
  line.SetStartColor(Color::Red());
  line.SetEndColor(Color::Blue());
  TriangleCommand ribbon = Ribbon();
  ASSERT_EQ(ribbon.vertices.size(), 6u);
  // Captures the ribbon by reference, so after the reassignment further down it measures the new
  // one.
  auto widthAt = [&](int point) {
    return glm::distance(ribbon.vertices[point * 2].position, ribbon.vertices[point * 2 + 1].position);
  };
  EXPECT_NEAR(widthAt(0), 2.0f, 1e-5f);
  EXPECT_NEAR(widthAt(1), 2.0f - 1.5f * 0.25f, 1e-5f) << "the middle point is a quarter of the length along";
  EXPECT_NEAR(widthAt(2), 0.5f, 1e-5f);
  EXPECT_EQ(ribbon.vertices[0].color, Color::Red());
  EXPECT_EQ(ribbon.vertices[5].color, Color::Blue());
  // Facing the camera: a line along x widens along y for a camera looking along +z.
  EXPECT_NEAR(ribbon.vertices[0].position.z, 0.0f, 1e-6f);

  // The curve takes the place of the start and end widths, and the multiplier scales it: 3 × 0.5 =
  // 1.5 along the whole line.
  line.SetWidthCurve(AnimationCurve::Constant(0, 1, 3.0f));
  line.SetWidthMultiplier(0.5f);
  Gradient g({{Color::Green(), 0}, {Color::Green(), 1}}, {{0.5f, 0}, {0.5f, 1}});
  line.SetColorGradient(g);
  ribbon = Ribbon();
  EXPECT_NEAR(widthAt(1), 1.5f, 1e-5f) << "curve times multiplier";
  EXPECT_EQ(ribbon.vertices[2].color, Color(0, 1, 0, 0.5f));
}

TEST_F(RenderLineTest, LocalPointsFollowTheTransform) {
  GameObject& go = GameObject::Create("Line");
  go.transform().SetPosition({10, 0, 0});
  LineRenderer& line = go.AddComponent<LineRenderer>();
  line.SetPositions({{0, 0, 0}, {0, 1, 0}});
  // Switching does not convert the stored points; they are now read as local ones, so (0, 1, 0)
  // ends up at (10, 1, 0).
  line.SetUseWorldSpace(false);
  EXPECT_EQ(line.WorldPositions()[1], glm::vec3(10, 1, 0));
  LogCapture capture;
  // An index out of range gives a zero vector and a log message instead of reading past the
  // points.
  EXPECT_EQ(line.GetPosition(7), glm::vec3(0));
  EXPECT_TRUE(capture.Contains("GetPosition index 7 out of range"));
  line.SetPositionCount(3);
  EXPECT_EQ(line.GetPosition(2), glm::vec3(0, 1, 0)) << "new points copy the last one";
}

TEST_F(RenderLineTest, TrailRecordsSpacedPointsAndForgetsOldOnes) {
  GameObject& go = GameObject::Create("Comet");
  TrailRenderer& trail = go.AddComponent<TrailRenderer>();
  trail.SetTime(1.0f);
  trail.SetMinVertexDistance(0.5f);
  // Moves 0.25 units a frame of 0.25 s: every second frame is far enough for a new point.
  for (int i = 1; i <= 8; ++i) {
    go.transform().SetPosition({0.25f * static_cast<float>(i), 0, 0});
    Frames(1, 0.25);
  }
  // Points were recorded at x = 0.25, 0.75, 1.25, 1.75; at 2 s those not younger than 1 s are gone.
  EXPECT_EQ(trail.positionCount(), 2);
  // Index 0 is the oldest point left. At 2 s the four points are 1.75, 1.25, 0.75 and 0.25 s old,
  // so the first two have gone.
  EXPECT_EQ(trail.GetPosition(0), glm::vec3(1.25f, 0, 0));
  EXPECT_EQ(trail.GetPosition(1), glm::vec3(1.75f, 0, 0));
  EXPECT_EQ(Ribbon().vertices.size(), 6u) << "the object's position leads the recorded points";
  // One point comes and one goes in this frame: 2.25 is 0.5 past the newest point and is recorded,
  // while the one at 1.25 reaches the age of 1 s.
  go.transform().SetPosition({2.25f, 0, 0});
  Frames(1, 0.25);
  EXPECT_EQ(trail.positionCount(), 2);
  EXPECT_EQ(Ribbon().vertices.size(), 4u) << "the head sits on the newest point: not doubled";

  trail.SetEmitting(false);
  // Six frames make 1.5 s, longer than the 1 s lifetime, so even the newest point runs out.
  Frames(6, 0.25);
  EXPECT_EQ(trail.positionCount(), 0) << "not emitting: points age out and none are added";
  EXPECT_TRUE(Ribbon().vertices.empty());
  trail.SetEmitting(true);
  // The object has not moved, yet a point is recorded: with the trail empty there is no last point
  // to keep a distance from.
  Frames(1, 0.25);
  EXPECT_EQ(trail.positionCount(), 1);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(RenderLineTest, TrailWidthAndColourRunFromTheObjectToTheTail) {
  GameObject& go = GameObject::Create("Comet");
  TrailRenderer& trail = go.AddComponent<TrailRenderer>();
  trail.SetStartWidth(1.0f);
  trail.SetEndWidth(0.0f);
  trail.SetStartColor(Color::White());
  trail.SetEndColor(Color::Clear());
  // Points added by hand need no frame, so none of them ages before the ribbon is built.
  trail.AddPosition({0, 0, 0});
  trail.AddPosition({1, 0, 0});
  go.transform().SetPosition({2, 0, 0});
  const TriangleCommand ribbon = Ribbon();
  ASSERT_EQ(ribbon.vertices.size(), 6u);
  // Points are stored oldest first, but the ribbon runs the other way, from the object at x = 2 to
  // the oldest point at x = 0. Start width and colour therefore belong to the object's end.
  EXPECT_FLOAT_EQ(ribbon.vertices[0].position.x, 2.0f) << "the head first";
  EXPECT_NEAR(glm::distance(ribbon.vertices[0].position, ribbon.vertices[1].position), 1.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(ribbon.vertices[4].position, ribbon.vertices[5].position), 0.0f, 1e-5f);
  EXPECT_EQ(ribbon.vertices[5].color, Color::Clear());
}

}  // namespace
}  // namespace engine::testing
