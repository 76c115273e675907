// Agents walking the navigation mesh: arrival, detours, unreachable goals, warps, rebuilds, teardown.
#include <cmath>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "tests/engine/nav/NavTestFixture.h"

namespace engine::testing {
namespace {

// Drives agents over a 20×20 ground frame by frame and checks where they stand, how fast they move
// and whether they still hold a path. SetUp lays the ground but builds no mesh, so a test can add
// obstacles or agents first and then call NavMesh::Build itself. The mesh is state shared through
// static calls, and the base fixture clears it before and after a test. Full walks go through
// WalkUntilArrived, which steps frames, shows the agent to an optional check and returns infinity
// on a timeout, so a finite result means arrival.
class NavAgentTest : public NavTest {
 protected:
  void SetUp() override {
    NavTest::SetUp();
    Ground({0, 0, 0}, {20, 20});
  }
};

// The time limits in the test divide by speed and by acceleration, so neither may be zero in a
// case.
struct WalkCase {
  const char* name;
  float speed;
  float acceleration;
  float stoppingDistance;
};

class NavAgentWalkTest : public NavAgentTest, public ::testing::WithParamInterface<WalkCase> {};

// The corners lie 25.46 apart, so the first case needs at least 25.46 / 3.5 = 7.27 s. A ramp lasts
// v / a but covers half the ground full speed would, which costs v / (2a); speeding up and braking
// together cost v / a = 3.5 / 8 = 0.44 s. With 0.1 s of slack the walk must end within 7.81 s.
TEST_P(NavAgentWalkTest, WalksCornerToCornerInTheTimeItsSpeedImplies) {
  ASSERT_TRUE(NavMesh::Build());
  const WalkCase& c = GetParam();
  NavMeshAgent& agent = Agent({-9, 0, -9});
  agent.SetSpeed(c.speed);
  agent.SetAcceleration(c.acceleration);
  agent.SetStoppingDistance(c.stoppingDistance);
  const glm::vec3 goal(9, 0, 9);
  ASSERT_TRUE(agent.SetDestination(goal));
  EXPECT_FALSE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::Complete);
  // remainingDistance runs to the goal itself, so the stopping distance comes off for the timing
  // and goes back on for the check: StopsShort walks 23.96 but starts with 25.46 remaining.
  const float walk = glm::distance(glm::vec3(-9, 0, -9), goal) - c.stoppingDistance;
  EXPECT_NEAR(agent.remainingDistance(), walk + c.stoppingDistance, 1e-3f);

  float fastest = 0.0f;
  const glm::vec3 heading = glm::normalize(goal - glm::vec3(-9, 0, -9));
  // Starts at the worst value and is overwritten after each frame, so the check below sees the
  // last frame of the walk. A dot product of 0.99 allows about 8 degrees off the heading.
  float facing = -1.0f;
  const double took = WalkUntilArrived(agent, walk / c.speed + 5.0, [&](const NavMeshAgent& a) {
    fastest = std::max(fastest, glm::length(a.velocity()));
    EXPECT_NEAR(a.transform().position().y, 0.0f, 0.1f) << "the agent must stay on the ground's top";
    facing = glm::dot(a.transform().forward(), heading);
  });
  ASSERT_TRUE(std::isfinite(took)) << "the agent never arrived; remaining " << agent.remainingDistance();
  // Never faster than its speed; no slower than ramping up and braking at `acceleration` need.
  EXPECT_LE(fastest, c.speed * 1.001f);
  EXPECT_GE(took, walk / c.speed);
  EXPECT_LE(took, walk / c.speed + c.speed / c.acceleration + 0.1);
  EXPECT_NEAR(FlatDistance(agent.transform().position(), goal), c.stoppingDistance, 0.01f);
  EXPECT_GT(facing, 0.99f) << "the agent must end up facing its way";

  // Arrived also asks for a held path and a velocity of exactly zero, so an agent that drops its
  // path at the goal, or jitters around it, fails here.
  Frames(60);
  EXPECT_TRUE(Arrived(agent)) << "an arrived agent must stay arrived";
  EXPECT_NEAR(FlatDistance(agent.transform().position(), goal), c.stoppingDistance, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Nav, NavAgentWalkTest,
                         ::testing::Values(WalkCase{"Defaults", 3.5f, 8.0f, 0.0f},
                                           WalkCase{"StopsShort", 3.5f, 8.0f, 1.5f},
                                           WalkCase{"FastAndSnappy", 9.0f, 40.0f, 0.2f}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

// The straight line from (-8, -7) to (8, 7) runs through the middle of the house, so the path must
// have a corner besides its two ends and be longer than the direct 21.26.
TEST_F(NavAgentTest, WalksAroundAnObstacleWithoutEnteringIt) {
  const glm::vec2 houseAt(0, 0), houseSize(4, 4);
  Obstacle(houseAt, houseSize);
  ASSERT_TRUE(NavMesh::Build());
  NavMeshAgent& agent = Agent({-8, 0, -7});
  const glm::vec3 goal(8, 0, 7);
  ASSERT_TRUE(agent.SetDestination(goal));
  EXPECT_GT(agent.path().corners.size(), 2u);
  EXPECT_GT(agent.remainingDistance(), glm::distance(glm::vec3(-8, 0, -7), goal) + 0.05f);
  // An inset of 0 tests the bare walls: |x| < 2 together with |z| < 2 is inside, while a point
  // exactly on a wall is not.
  const double took = WalkUntilArrived(agent, 20.0, [&](const NavMeshAgent& a) {
    EXPECT_FALSE(InsideFootprint(a.transform().position(), houseAt, houseSize, 0.0f))
        << "the agent walked into the obstacle at (" << a.transform().position().x << ", " << a.transform().position().z
        << ")";
  });
  ASSERT_TRUE(std::isfinite(took));
  EXPECT_NEAR(FlatDistance(agent.transform().position(), goal), 0.0f, 0.01f);
}

// The status tells two kinds of goal apart: Complete when the mesh point nearest the goal can be
// walked to, Partial when the goal lies on mesh that is not connected to the agent's.
struct UnreachableCase {
  const char* name;
  glm::vec3 goal;
  NavMeshPathStatus status;
  glm::vec2 endNear;  // x/z where the walk must end
  float tolerance;
};

class NavAgentUnreachableTest : public NavAgentTest, public ::testing::WithParamInterface<UnreachableCase> {};

TEST_P(NavAgentUnreachableTest, EndsAtTheNearestReachablePointAndStillArrives) {
  const glm::vec2 houseAt(0, 0), houseSize(4, 4);
  Obstacle(houseAt, houseSize);
  // The island starts at x = 14 and the ground ends at x = 10, so a gap of 4 keeps the two
  // surfaces apart.
  Ground({16, 0, -5}, {4, 4}, "Island");
  ASSERT_TRUE(NavMesh::Build());
  const UnreachableCase& c = GetParam();
  NavMeshAgent& agent = Agent({-8, 0, -5});
  // The island walk therefore ends near 9.7 - 0.1 = 9.6. The house case lists the mesh edge at
  // -2.3, and its tolerance of 0.3 takes in a stop at about -2.4.
  agent.SetStoppingDistance(0.1f);
  ASSERT_TRUE(agent.SetDestination(c.goal)) << "an unreachable goal with mesh nearby must still give a walk";
  EXPECT_EQ(agent.pathStatus(), c.status);
  const double took = WalkUntilArrived(agent, 20.0);
  ASSERT_TRUE(std::isfinite(took)) << "the agent got stuck " << agent.remainingDistance() << " from its end";
  const glm::vec3 end = agent.transform().position();
  EXPECT_NEAR(end.x, c.endNear.x, c.tolerance);
  EXPECT_NEAR(end.z, c.endNear.y, c.tolerance);
  EXPECT_FALSE(InsideFootprint(end, houseAt, houseSize, 0.0f));

  // The position is compared with where the walk ended, not with the goal, so slow creep that adds
  // up to 1e-4 over these frames fails.
  Frames(120);
  EXPECT_TRUE(Arrived(agent)) << "the agent must not keep pushing at an unreachable goal";
  EXPECT_LT(glm::distance(agent.transform().position(), end), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Nav, NavAgentUnreachableTest,
    ::testing::Values(
        // The house's west wall is at x = -2; walkers keep 0.3 off it.
        UnreachableCase{"InsideAnObstacle", {-1.5f, 0, 0}, NavMeshPathStatus::Complete, {-2.3f, 0}, 0.3f},
        // The island's nearest point is across the gap from the ground's east edge (x = 9.7).
        UnreachableCase{"OnASeparateIsland", {16, 0, -5}, NavMeshPathStatus::Partial, {9.6f, -5}, 0.3f}),
    [](const ::testing::TestParamInfo<UnreachableCase>& info) { return std::string(info.param.name); });

TEST_F(NavAgentTest, WarpMovesOntoTheMeshAndDropsThePath) {
  ASSERT_TRUE(NavMesh::Build());
  NavMeshAgent& agent = Agent({-5, 0, 0});
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  Frames(30);
  // The agent must really be moving here, or the zero velocity expected after the warp would prove
  // nothing.
  ASSERT_GT(glm::length(agent.velocity()), 0.0f);

  // The checks follow with no frame in between, so Warp itself has to move the agent, drop the
  // path and zero the velocity.
  ASSERT_TRUE(agent.Warp({3, 1.0f, 4}));
  EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(3, 0, 4)), 0.0f, 0.1f)
      << "Warp must land on the ground below the point";
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
  Frames(30);
  EXPECT_NEAR(FlatDistance(agent.transform().position(), {3, 0, 4}), 0.0f, 1e-4f) << "a warped agent stands still";

  LogCapture capture;
  // The walkable surface ends at x = 9.7, about 30 units short of this point.
  EXPECT_FALSE(agent.Warp({40, 0, 0})) << "no mesh within the search radius";
  EXPECT_TRUE(capture.Contains("no NavMesh within searchRadius"));
  EXPECT_NEAR(FlatDistance(agent.transform().position(), {3, 0, 4}), 0.0f, 1e-4f) << "a failed Warp must not move";

  ASSERT_TRUE(agent.SetDestination({-3, 0, 4}));
  EXPECT_TRUE(std::isfinite(WalkUntilArrived(agent, 5.0))) << "a warped agent walks from where it landed";
}

TEST_F(NavAgentTest, DestroyingAnAgentMidWalkLeavesNothingBehind) {
  ASSERT_TRUE(NavMesh::Build());
  NavMeshAgent& leaver = Agent({-8, 0, 0}, "Leaver");
  NavMeshAgent& quitter = Agent({-8, 0, 2}, "Quitter");
  NavMeshAgent& stayer = Agent({-8, 0, 4}, "Stayer");
  for (NavMeshAgent* a : {&leaver, &quitter, &stayer})
    ASSERT_TRUE(a->SetDestination({8, 0, a->transform().position().z}));
  // Handles are taken while the agents are alive, because the references dangle once the objects
  // are destroyed; a handle can still be asked whether its target lives.
  Handle<NavMeshAgent> leaverHandle(leaver), quitterHandle(quitter), stayerHandle(stayer);
  Handle<GameObject> quitterObject(quitter.gameObject());
  Frames(20);

  Object::Destroy(leaver.gameObject());  // the whole walker, at the end of this frame
  Object::Destroy(quitter);              // only its agent: the object stays where it stopped
  // Destruction is deferred, so a frame has to end before the handles report it.
  Frames(1);
  EXPECT_FALSE(leaverHandle.IsAlive());
  EXPECT_FALSE(quitterHandle.IsAlive());
  ASSERT_TRUE(quitterObject.IsAlive());
  // Read once the agent is gone; the exact comparison at the end shows that neither the rebuild
  // nor the stayer's walk moves the object left behind.
  const glm::vec3 quitAt = quitterObject->transform().position();

  ASSERT_TRUE(NavMesh::Build()) << "rebuilding after agents went must not touch them";
  EXPECT_TRUE(std::isfinite(WalkUntilArrived(stayerHandle, 10.0)));
  EXPECT_EQ(quitterObject->transform().position(), quitAt);
}

TEST_F(NavAgentTest, RebuildingMidWalkReplansAroundTheNewObstacle) {
  ASSERT_TRUE(NavMesh::Build());
  NavMeshAgent& agent = Agent({-8, 0, 0});
  const glm::vec3 goal(8, 0, 0);
  ASSERT_TRUE(agent.SetDestination(goal));
  Frames(30);
  // The shop covers x = -1.5 to 1.5, or from -1.8 with the 0.3 agent radius, so an agent west of
  // -3 is not caught inside it when it appears.
  ASSERT_LT(agent.transform().position().x, -3.0f) << "the walk must still be short of the new house";

  const glm::vec2 shopAt(0, 0), shopSize(3, 6);
  Obstacle(shopAt, shopSize, "Shop");
  ASSERT_TRUE(NavMesh::Build());
  // No new destination is set: the agent must keep its goal and plan again by itself, since the
  // old way along z = 0 crosses the middle of the shop.
  const double took = WalkUntilArrived(agent, 20.0, [&](const NavMeshAgent& a) {
    EXPECT_FALSE(InsideFootprint(a.transform().position(), shopAt, shopSize, 0.0f))
        << "the agent walked through the obstacle added by the rebuild";
  });
  ASSERT_TRUE(std::isfinite(took));
  EXPECT_NEAR(FlatDistance(agent.transform().position(), goal), 0.0f, 0.01f);
}

TEST_F(NavAgentTest, RebuildingReprojectsAgentsOntoTheNewSurface) {
  ASSERT_TRUE(NavMesh::Build());
  NavMeshAgent& agent = Agent({0, 0, 0});
  Frames(1);
  ASSERT_TRUE(agent.isOnNavMesh());

  GameObject* ground = GameObject::Find("Ground");
  ASSERT_NE(ground, nullptr);
  // The box is 1 high and centred on its transform, so y = 0.5 puts the top at 1, up from 0 when
  // the centre was at -0.5.
  ground->transform().SetPosition({0, 0.5f, 0});  // the town's floor is raised to y = 1
  ASSERT_TRUE(NavMesh::Build());
  EXPECT_FALSE(agent.isOnNavMesh()) << "until it re-projects, the agent stands on the old mesh";
  // No frame has run since the rebuild, so SetDestination has to put the agent on the raised
  // surface itself before it plans.
  ASSERT_TRUE(agent.SetDestination({5, 1, 0}));
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_NEAR(agent.transform().position().y, 1.0f, 0.1f);
  ASSERT_TRUE(std::isfinite(WalkUntilArrived(agent, 5.0)));
  EXPECT_NEAR(agent.transform().position().y, 1.0f, 0.1f);
}

TEST_F(NavAgentTest, DisablingOrStoppingHoldsTheAgent) {
  ASSERT_TRUE(NavMesh::Build());
  NavMeshAgent& agent = Agent({-8, 0, 0});
  ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
  Frames(30);

  agent.SetIsStopped(true);
  // Taken right after the stop and compared exactly, so the agent may not even coast to a halt.
  const glm::vec3 held = agent.transform().position();
  Frames(30);
  EXPECT_EQ(agent.transform().position(), held);
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
  EXPECT_TRUE(agent.hasPath()) << "stopping keeps the path";
  agent.SetIsStopped(false);
  Frames(10);
  EXPECT_GT(agent.transform().position().x, held.x) << "resuming continues the walk";

  // Unlike stopping, this loses the path at once, without a frame, which is why the walk after
  // re-enabling needs a new SetDestination.
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.hasPath()) << "disabling drops the walk";
  EXPECT_EQ(agent.velocity(), glm::vec3(0.0f));
  const glm::vec3 off = agent.transform().position();
  Frames(30);
  EXPECT_EQ(agent.transform().position(), off);
  LogCapture capture;
  EXPECT_FALSE(agent.SetDestination({0, 0, 5}));
  EXPECT_TRUE(capture.Contains("not active and enabled"));

  agent.SetEnabled(true);
  ASSERT_TRUE(agent.SetDestination({0, 0, 5}));
  EXPECT_TRUE(std::isfinite(WalkUntilArrived(agent, 10.0)));
}

TEST_F(NavAgentTest, WaitsOffMeshUntilOneIsBuiltAndFollowsOutsideMoves) {
  NavMeshAgent& agent = Agent({2, 3, 2});  // made before the town's mesh exists, floating above it
  LogCapture capture;
  // SetUp has placed the ground, but nothing has been built from it yet, so there is no surface to
  // plan on.
  EXPECT_FALSE(agent.SetDestination({5, 0, 5}));
  EXPECT_TRUE(capture.Contains("not on a NavMesh"));
  Frames(5);
  EXPECT_EQ(agent.transform().position(), glm::vec3(2, 3, 2)) << "without a mesh the agent must not move";

  ASSERT_TRUE(NavMesh::Build());
  // One frame lets the agent attach to the new mesh, which takes it 3 units straight down.
  Frames(1);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_NEAR(glm::distance(agent.transform().position(), glm::vec3(2, 0, 2)), 0.0f, 0.1f);

  ASSERT_TRUE(agent.SetDestination({8, 0, 2}));
  Frames(10);
  agent.transform().SetPosition({2, 0, -6});  // game code carries the walker elsewhere
  // The goal is still (8, 0, 2), now 10 units away, and no new SetDestination is made.
  const double took = WalkUntilArrived(agent, 10.0);
  ASSERT_TRUE(std::isfinite(took));
  EXPECT_NEAR(FlatDistance(agent.transform().position(), {8, 0, 2}), 0.0f, 0.01f)
      << "after an outside move the agent must re-plan from where it was put";
}

TEST_F(NavAgentTest, CalculatePathPlansWithoutWalkingAndSetPathWalksIt) {
  ASSERT_TRUE(NavMesh::Build());
  NavMeshAgent& agent = Agent({-4, 0, 0});
  Frames(1);
  NavMeshPath path;
  ASSERT_TRUE(agent.CalculatePath({4, 0, 3}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  // Planning fills the caller's path and leaves the agent's own walk alone, so the frames that
  // follow must not move it.
  EXPECT_FALSE(agent.hasPath());
  Frames(10);
  EXPECT_NEAR(FlatDistance(agent.transform().position(), {-4, 0, 0}), 0.0f, 1e-4f);

  ASSERT_TRUE(agent.SetPath(path));
  EXPECT_TRUE(std::isfinite(WalkUntilArrived(agent, 10.0)));
  EXPECT_NEAR(FlatDistance(agent.transform().position(), {4, 0, 3}), 0.0f, 0.01f);

  LogCapture capture;
  EXPECT_FALSE(agent.SetPath(NavMeshPath{}));
  EXPECT_TRUE(capture.Contains("the path is invalid"));
}

TEST_F(NavAgentTest, SettingsBelowTheirMinimumAreClampedWithOneLine) {
  NavMeshAgent& agent = Agent({0, 0, 0});
  LogCapture capture;
  agent.SetSpeed(-2.0f);
  // NaN compares false with every number, so a plain "less than zero" test would let it through.
  agent.SetStoppingDistance(NAN);
  EXPECT_EQ(agent.speed(), 0.0f);
  EXPECT_EQ(agent.stoppingDistance(), 0.0f);
  // One line for each of the two rejected values; 'Walker' is the name Agent gives by default.
  EXPECT_EQ(capture.Count("NavMeshAgent on 'Walker'"), 2);
}

}  // namespace
}  // namespace engine::testing
