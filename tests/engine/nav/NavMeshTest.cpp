// Building the navigation mesh from marked sources and obstacles, and point and path queries.
#include <cmath>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/render/MeshFactory.h"
#include "engine/render/MeshFilter.h"

#include "tests/engine/nav/NavTestFixture.h"

namespace engine::testing {
namespace {

using NavMeshBuildTest = NavTest;

// Takes the mesh through its life: built, kept through a failed build, then cleared. The version
// number is how a change of mesh is noticed, so it must hold still on a failure and rise on Clear,
// although Clear leaves nothing to walk on.
TEST_F(NavMeshBuildTest, BuildsFromAGroundBoxAndFailsWithoutSourcesKeepingTheOldMesh) {
  GameObject& ground = Ground({0, 0, 0}, {20, 20});
  ASSERT_TRUE(NavMesh::Build()) << "a 20×20 ground box must give a mesh";
  EXPECT_TRUE(NavMesh::IsBuilt());
  EXPECT_GT(NavMesh::PolygonCount(), 0);
  const auto built = NavMesh::version();

  // The source must be gone before the next line builds; a deferred Destroy would leave it in the
  // scene until the end of the frame.
  Object::DestroyImmediate(ground);
  LogCapture capture;
  EXPECT_FALSE(NavMesh::Build());
  EXPECT_TRUE(capture.Contains("no enabled NavMeshSource")) << "the failure must say why";
  EXPECT_TRUE(NavMesh::IsBuilt()) << "a failed build must keep the previous mesh";
  EXPECT_EQ(NavMesh::version(), built) << "agents must not re-plan after a failed build";

  NavMesh::Clear();
  EXPECT_FALSE(NavMesh::IsBuilt());
  EXPECT_GT(NavMesh::version(), built) << "Clear must tell agents the mesh changed";
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 5.0f)) << "no mesh, no hit";
  EXPECT_FALSE(hit.hit);
}

// Covers two ways of switching something off: disabling the component on the island, and
// deactivating the whole object for the house.
TEST_F(NavMeshBuildTest, IgnoresDisabledSourcesAndObstacles) {
  Ground({0, 0, 0}, {20, 20});
  GameObject& island = Ground({30, 0, 0}, {6, 6}, "Island");
  island.GetComponent<NavMeshSource>()->SetEnabled(false);
  GameObject& house = Obstacle({0, 0}, {4, 4});
  house.SetActive(false);
  ASSERT_TRUE(NavMesh::Build());
  NavMeshHit hit;
  // The island would span x = 27 to 33, while the main ground ends at 10, so a hit within 1 unit
  // of x = 30 could come only from the disabled source.
  EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 1.0f)) << "a disabled source must add no ground";
  // The small radius matters: had the house been carved, the nearest mesh would lie about 2.3 away
  // (half its width plus the agent radius), and a generous search would hide that.
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.1f)) << "an inactive obstacle must carve nothing";
}

TEST_F(NavMeshBuildTest, RefusesSettingsOutOfRange) {
  Ground({0, 0, 0}, {20, 20});
  // Each entry spoils one field and leaves the others at their defaults, so a refusal can be
  // blamed on that field. NaN is included because it slips past simple range comparisons.
  const NavBuildSettings bad[] = {
      {.cellSize = 0.0f}, {.cellHeight = -1.0f}, {.maxSlope = 120.0f}, {.agentRadius = NAN}};
  for (const NavBuildSettings& s : bad) {
    // A fresh capture for each round, so that a message from an earlier entry cannot satisfy the
    // check for a later one.
    LogCapture capture;
    EXPECT_FALSE(NavMesh::Build(s));
    EXPECT_TRUE(capture.Contains("settings out of range"));
  }
  EXPECT_FALSE(NavMesh::IsBuilt());
}

// A background build reads the scene at the end of the frame it was asked in, leaves the current
// mesh in use until it is handed over, and gives the mesh a build there and then would have given.
TEST_F(NavMeshBuildTest, ABackgroundBuildReadsTheSceneAtTheEndOfTheFrameAndWaitsToBeHandedOver) {
  Ground({0, 0, 0}, {20, 20});
  ASSERT_TRUE(NavMesh::Build());
  // This mesh was built before the house existed, so the origin is walkable in it; that is how the
  // checks below tell the old mesh from the new one.
  const auto before = NavMesh::version();
  GameObject& house = Obstacle({0, 0}, {4, 4});
  ASSERT_TRUE(NavMesh::BuildInBackground());
  EXPECT_TRUE(NavMesh::IsBuildPending());
  EXPECT_FALSE(NavMesh::IsBuildingInBackground()) << "the scene is read at the end of the frame, not at the call";
  // Ending the frame is what makes the build read the scene and start running.
  Frames(1, kDt);
  EXPECT_TRUE(NavMesh::IsBuildingInBackground());
  house.transform().SetPosition({7, 1, 7});  // after the read: not in this build
  // These frames give the build time to run on, and even if it finishes during them the mesh in
  // use must not change.
  Frames(3, kDt);
  NavMeshHit hit;
  EXPECT_EQ(NavMesh::version(), before) << "the mesh in use changes only when handed over";
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.1f)) << "the old mesh stays until the hand-over";

  ASSERT_TRUE(NavMesh::FinishBuild());
  EXPECT_FALSE(NavMesh::IsBuildPending());
  // Exactly one step: neither the request nor the running build may raise the version, only the
  // hand-over.
  EXPECT_EQ(NavMesh::version(), before + 1);
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.1f)) << "the house where it stood at the read is carved";
  EXPECT_TRUE(NavMesh::SamplePosition({7, 0, 7}, hit, 0.1f)) << "where it moved later is not";
  const int polygons = NavMesh::PolygonCount();
  // Puts the house back where the background build saw it, so both builds get the same scene and
  // their polygon counts can be compared.
  house.transform().SetPosition({0, 1, 0});
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_EQ(NavMesh::PolygonCount(), polygons) << "the same scene gives the same mesh either way";
  EXPECT_FALSE(NavMesh::FinishBuild()) << "nothing pending, nothing handed over";
}

// The house stands in a different place for each build: the origin for the first mesh, (-6, -6)
// for the outdated request and (6, 6) for the latest. The spot that is carved after the hand-over
// therefore shows which build was used.
TEST_F(NavMeshBuildTest, ALaterRequestOutdatesARunningBackgroundBuild) {
  Ground({0, 0, 0}, {20, 20});
  GameObject& house = Obstacle({0, 0}, {4, 4});
  ASSERT_TRUE(NavMesh::Build());
  const auto before = NavMesh::version();
  house.transform().SetPosition({-6, 1, -6});
  NavMesh::BuildInBackground();
  Frames(1, kDt);
  house.transform().SetPosition({6, 1, 6});
  // Asked for while the first request's build is still waiting to be handed over, so this one has
  // to replace it rather than queue behind it.
  NavMesh::BuildInBackground();
  Frames(1, kDt);
  ASSERT_TRUE(NavMesh::FinishBuild());
  EXPECT_EQ(NavMesh::version(), before + 1) << "only the latest build is handed over";
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::SamplePosition({6, 0, 6}, hit, 0.1f));
  EXPECT_TRUE(NavMesh::SamplePosition({-6, 0, -6}, hit, 0.1f)) << "the outdated build's mesh must not be used";
  EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.1f));

  // Asked for and handed over within one frame: the scene is read at the hand-over.
  house.transform().SetPosition({0, 1, 0});
  // No frame ends between the request and FinishBuild, so the usual moment for reading the scene
  // never comes and FinishBuild has to do the reading itself.
  NavMesh::BuildInBackground();
  ASSERT_TRUE(NavMesh::FinishBuild());
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.1f));
  EXPECT_TRUE(NavMesh::SamplePosition({6, 0, 6}, hit, 0.1f));
}

// Runs the ways a background build can end without a new mesh in turn: it fails, a direct Build
// overtakes it, Clear cancels it, or its settings are refused at the request.
TEST_F(NavMeshBuildTest, AFailedBackgroundBuildLogsAtTheHandOverAndBuildOrClearCancelsOne) {
  GameObject& ground = Ground({0, 0, 0}, {20, 20});
  ASSERT_TRUE(NavMesh::Build());
  const auto built = NavMesh::version();
  Object::DestroyImmediate(ground);
  {
    // Opened before the request so that it spans the whole build; the message must be absent after
    // the frame and present after the hand-over.
    LogCapture capture;
    NavMesh::BuildInBackground();
    Frames(1, kDt);
    EXPECT_FALSE(capture.Contains("no enabled NavMeshSource")) << "the log is written by the hand-over";
    EXPECT_FALSE(NavMesh::FinishBuild());
    EXPECT_TRUE(capture.Contains("no enabled NavMeshSource"));
  }
  EXPECT_TRUE(NavMesh::IsBuilt()) << "a failed build keeps the previous mesh";
  EXPECT_EQ(NavMesh::version(), built);

  Ground({0, 0, 0}, {20, 20});
  NavMesh::BuildInBackground();
  Frames(1, kDt);
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_FALSE(NavMesh::IsBuildPending()) << "a build here supersedes the background one";
  // Taken after the direct build, so the checks below show that the overtaken build neither lands
  // nor raises the version.
  const auto rebuilt = NavMesh::version();
  EXPECT_FALSE(NavMesh::FinishBuild());
  EXPECT_EQ(NavMesh::version(), rebuilt);

  NavMesh::BuildInBackground();
  Frames(1, kDt);
  NavMesh::Clear();
  EXPECT_FALSE(NavMesh::IsBuildPending());
  EXPECT_FALSE(NavMesh::FinishBuild());
  EXPECT_FALSE(NavMesh::IsBuilt());
  // Further frames give a build that was still running when Clear was called a chance to finish,
  // which must not bring a mesh back.
  Frames(2, kDt);
  EXPECT_FALSE(NavMesh::IsBuilt()) << "a cancelled build never lands";

  LogCapture capture;
  // Settings are checked at the request, unlike a missing source, which is reported at the
  // hand-over; nothing may be left pending.
  EXPECT_FALSE(NavMesh::BuildInBackground({.cellSize = 0.0f}));
  EXPECT_TRUE(capture.Contains("settings out of range"));
  EXPECT_FALSE(NavMesh::IsBuildPending());
}

TEST_F(NavMeshBuildTest, AMeshFilterSourceFollowsItsWorldTransform) {
  // A 20×20 plane tilted 10° about x and lifted by 2: heights then vary by about ±1.7 units.
  GameObject& slope = GameObject::Create("Slope");
  slope.transform().SetPosition({0, 2, 0});
  slope.transform().SetRotation(math::Euler(10, 0, 0));
  slope.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::CreatePlane({20, 20}, 4));
  slope.AddComponent<NavMeshSource>();
  ASSERT_TRUE(NavMesh::Build()) << "check that Mesh sources are wound up for the builder";

  const glm::vec3 n = slope.transform().up();
  // Solves the plane equation n · (p - (0, 2, 0)) = 0 for y. With a tilt of 10° about x, n.x is 0
  // and the height changes by tan 10° = 0.176 per unit of z, so at z = 8 it is 1.41 away from 2.
  auto planeY = [&](float x, float z) { return 2.0f - (n.x * x + n.z * z) / n.y; };
  for (const glm::vec2 xz : {glm::vec2(0, 0), glm::vec2(5, 8), glm::vec2(-6, -8), glm::vec2(8, -3)}) {
    SCOPED_TRACE("at x=" + std::to_string(xz.x) + " z=" + std::to_string(xz.y));
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({xz.x, planeY(xz.x, xz.y) + 0.5f, xz.y}, hit, 1.0f));
    EXPECT_NEAR(hit.position.y, planeY(xz.x, xz.y), 0.15f) << "the mesh must lie on the tilted plane";
    // The hit must lie straight below the query. The closest point on the tilted plane from 0.5
    // above would be shifted sideways by about 0.5 · sin 10° · cos 10° = 0.086, far more than this
    // tolerance.
    EXPECT_NEAR(FlatDistance(hit.position, {xz.x, 0, xz.y}), 0.0f, 1e-3f);
  }
}

// For a miss, expected and tolerance are not read, so those cases leave them at zero.
struct SampleCase {
  const char* name;
  glm::vec3 query;
  float maxDistance;
  bool hit;
  glm::vec3 expected;  // when hit
  float tolerance;
};

class NavMeshSampleTest : public NavTest, public ::testing::WithParamInterface<SampleCase> {};

// From x = 13 the edge at 9.7 is 3.3 away, so a radius of 2 misses and 4 hits. From (11.5, 11.5)
// the corner is 1.8 away on each axis, inside a box of 2, but 1.8 · √2 = 2.55 in a straight line,
// so it must be a miss. A radius of zero finds nothing even from a point on the ground.
TEST_P(NavMeshSampleTest, FindsTheNearestPointWithinTheRadiusOnly) {
  Ground({0, 0, 0}, {20, 20});
  ASSERT_TRUE(NavMesh::Build());
  const SampleCase& c = GetParam();
  NavMeshHit hit;
  hit.hit = !c.hit;  // must be overwritten either way
  EXPECT_EQ(NavMesh::SamplePosition(c.query, hit, c.maxDistance), c.hit);
  EXPECT_EQ(hit.hit, c.hit);
  if (c.hit) {
    EXPECT_NEAR(hit.position.x, c.expected.x, c.tolerance);
    EXPECT_NEAR(hit.position.y, c.expected.y, 0.1f) << "the point must be on the ground's top";
    EXPECT_NEAR(hit.position.z, c.expected.z, c.tolerance);
    // The distance is measured in three dimensions from the query, so height counts against the
    // radius too.
    EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.query), 1e-4f);
    EXPECT_LE(hit.distance, c.maxDistance);
  } else {
    // Infinity on a miss means that comparing distances can never favour a failed search.
    EXPECT_TRUE(std::isinf(hit.distance));
  }
}

// The walkable top is the 20×20 box less the 0.3 agent radius: |x|, |z| ≤ 9.7.
INSTANTIATE_TEST_SUITE_P(
    Nav, NavMeshSampleTest,
    ::testing::Values(SampleCase{"AboveTheGround", {3, 0.8f, -4}, 1.0f, true, {3, 0, -4}, 1e-3f},
                      SampleCase{"BelowTheGround", {-2, -0.6f, 5}, 1.0f, true, {-2, 0, 5}, 1e-3f},
                      SampleCase{"TooFarAbove", {3, 2.5f, -4}, 1.0f, false, {}, 0},
                      SampleCase{"BeyondTheEdgeOutOfReach", {13, 0, 0}, 2.0f, false, {}, 0},
                      SampleCase{"BeyondTheEdgeInReach", {13, 0, 0}, 4.0f, true, {9.7f, 0, 0}, 0.2f},
                      // the box search's corner reaches 2·√2 away, the radius only 2
                      SampleCase{"OutsideTheRadiusButInsideItsBox", {11.5f, 0, 11.5f}, 2.0f, false, {}, 0},
                      SampleCase{"ZeroRadius", {0, 0, 0}, 0.0f, false, {}, 0},
                      SampleCase{"NegativeRadius", {0, 0, 0}, -1.0f, false, {}, 0}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

// Following the surface from a known point gives what a search at the new point gives, and only
// for a hit of the current mesh and a step that stays on it.
TEST_F(NavMeshBuildTest, MovingAlongTheSurfaceAnswersAsTheSearchDoes) {
  GameObject& slope = GameObject::Create("Slope");
  slope.transform().SetPosition({0, 1, 0});
  slope.transform().SetRotation(math::Euler(8, 0, 0));
  slope.AddComponent<MeshFilter>().SetSharedMesh(MeshFactory::CreatePlane({20, 20}, 4));
  slope.AddComponent<NavMeshSource>();
  // The obstacle with its 0.3 margin reaches from x = 1.7 to 4.3 and z = -1.3 to 1.3. The walk
  // below is at z = -1.85 when it passes x = 4.3, so it stays clear.
  Obstacle({3, 0}, {2, 2});
  ASSERT_TRUE(NavMesh::Build());
  NavMeshHit at;
  ASSERT_TRUE(NavMesh::SamplePosition({-8, 1, -8}, at, 2.0f));
  EXPECT_NE(at.polygon, 0u);
  int followed = 0;
  // Steps are 0.22 long and lead from (-8, -8) to (8, 0). The target height is the last hit's plus
  // 0.05, so the query stays close to the surface as the slope rises or falls.
  for (int i = 1; i <= 80; ++i) {  // a walk across the slope, in steps a walker takes in a frame
    const glm::vec3 to(-8.0f + 0.2f * static_cast<float>(i), at.position.y + 0.05f,
                       -8.0f + 0.1f * static_cast<float>(i));
    NavMeshHit searched, walked;
    ASSERT_TRUE(NavMesh::SamplePosition(to, searched, 1.5f));
    if (NavMesh::MoveAlongSurface(at, to, walked, 1.5f)) {
      ++followed;
      // x and z must match exactly, while the height is allowed the few units in the last place
      // that EXPECT_FLOAT_EQ accepts.
      EXPECT_FLOAT_EQ(walked.position.y, searched.position.y) << "step " << i;
      EXPECT_EQ(walked.position.x, searched.position.x);
      EXPECT_EQ(walked.position.z, searched.position.z);
      EXPECT_EQ(walked.polygon, searched.polygon);
    }
    // Continues from the searched hit, so a step that could not be followed does not spoil the
    // start of the next one.
    at = searched;
  }
  // The comparisons above are skipped when following fails, so without this count a function that
  // always refused would pass.
  EXPECT_EQ(followed, 80) << "every step of this walk stays on the surface";

  NavMeshHit walked;
  NavMeshHit edge;
  // The tilt is about x and does not shorten the surface along x, so its edge is still near 9.7:
  // 9.5 is on the mesh and 12 is well off it.
  ASSERT_TRUE(NavMesh::SamplePosition({9.5f, 1, 0}, edge, 2.0f));
  EXPECT_FALSE(NavMesh::MoveAlongSurface(edge, {12, 1, 0}, walked, 1.5f))
      << "a step off the mesh is left to the search";
  EXPECT_FALSE(walked.hit);
  ASSERT_TRUE(NavMesh::SamplePosition({1, 1, 0}, edge, 2.0f));
  EXPECT_FALSE(NavMesh::MoveAlongSurface(edge, {3, 1, 0}, walked, 1.5f))
      << "a step into an obstacle ends off the surface";
  // The scene is unchanged, yet a hit belongs to the mesh it was found on; after a rebuild even a
  // step of zero length must be refused.
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_FALSE(NavMesh::MoveAlongSurface(at, at.position, walked, 1.5f)) << "a hit of an older mesh";
  EXPECT_FALSE(NavMesh::MoveAlongSurface(NavMeshHit{}, at.position, walked, 1.5f)) << "no hit at all";
}

using NavMeshPathTest = NavTest;

TEST_F(NavMeshPathTest, GoesAroundAnObstacleKeepingClearOfIt) {
  Ground({0, 0, 0}, {20, 20});
  const glm::vec2 houseAt(0, 0), houseSize(4, 4);
  Obstacle(houseAt, houseSize);
  ASSERT_TRUE(NavMesh::Build());
  NavMeshHit hit;
  // The nearest mesh is about 2.3 from the middle of the house, beyond this radius of 1.
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 1.0f)) << "the obstacle's ground must be carved out";

  const glm::vec3 from(-8, 0, -7), to(8, 0, 7);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(from, to, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u) << "a path around the box turns at least once";
  EXPECT_NEAR(FlatDistance(path.corners.front(), from), 0.0f, 1e-3f);
  EXPECT_NEAR(FlatDistance(path.corners.back(), to), 0.0f, 1e-3f);
  // The direct line is 21.26 long and crosses the house, so a detour has to be longer.
  EXPECT_GT(path.Length(), glm::distance(from, to) + 0.05f);
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    // Corners alone could all be clear while a segment cuts through the house, so 21 points along
    // each segment are tested, both ends included.
    for (int s = 0; s <= 20; ++s) {
      const glm::vec3 p = math::Lerp(path.corners[i - 1], path.corners[i], s / 20.0f);
      // Walkers keep their 0.3 radius off the walls, less a voxel for rounding.
      EXPECT_FALSE(InsideFootprint(p, houseAt, houseSize, -0.15f))
          << "segment " << i << " passes at (" << p.x << ", " << p.z << "), inside the obstacle plus radius";
    }
  }
}

// The walkable ground ends at x = 9.7 and the island's begins at 14.3, so no path can join them.
// CalculatePath still returns true, and callers have to read the status to learn that the target
// was not reached.
TEST_F(NavMeshPathTest, AnUnreachableTargetGivesAPartialPathToTheNearestReachablePoint) {
  Ground({0, 0, 0}, {20, 20});
  Ground({16, 0, 0}, {4, 4}, "Island");
  ASSERT_TRUE(NavMesh::Build());
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {16, 0, 0}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
  ASSERT_FALSE(path.corners.empty());
  EXPECT_NEAR(path.corners.back().x, 9.7f, 0.2f) << "the path must end at the ground's edge facing the island";
  EXPECT_NEAR(path.corners.back().z, 0.0f, 0.2f);

  // The island's walkable part ends at x = 17.7, more than 22 units from this target. The path
  // still holds the partial result from above, so the checks below also show that a failure clears
  // old corners.
  EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {40, 0, 0}, path, 5.0f)) << "no mesh near the target";
  EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
}

}  // namespace
}  // namespace engine::testing
