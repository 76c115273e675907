// Queries: raycasts with masks, distances, triggers and start-inside rules; point and circle overlaps.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

#include "tests/engine/physics2d/Physics2dTestFixture.h"

namespace engine::testing {
namespace {

// Used both as a layer number and, shifted as 1 << kCrateLayer, as the bit that stands for it in a
// query mask.
constexpr int kCrateLayer = 8;

/// Ground box (top at 0.5), a crate on layer 8 around (3, 2), a trigger circle around (-3, 2).
class Physics2dQueryTest : public Physics2dTest {
 protected:
  // The base SetUp has to run first: it starts the engine and resets the physics settings that the
  // scene is built under.
  void SetUp() override {
    Physics2dTest::SetUp();
    StaticBox("Ground", {0, 0}, {20, 1});
    StaticBox("Crate", {3, 2}, {1, 1}, kCrateLayer);
    GameObject& zone = GameObject::Create("Zone");
    zone.transform().SetPosition({-3, 2, 0});
    zone.AddComponent<CircleCollider2D>(0.5f).SetIsTrigger(true);
  }
};

// One raycast with the two global query settings it runs under. For a miss, point, normal and
// hitDistance are not looked at.
struct RayCase {
  const char* name;
  glm::vec2 origin;
  glm::vec2 direction;
  float distance;
  int mask;
  bool hitTriggers;
  bool startInColliders;
  const char* expected;  // "" for a miss
  glm::vec2 point;
  glm::vec2 normal;
  float hitDistance;
};

TEST_F(Physics2dQueryTest, RaycastFindsTheNearestMatchingSurface) {
  // Every bit but bit 8 is set, so the ray passes the crate and reaches the ground below it.
  const int allButCrates = ~(1 << kCrateLayer);
  const float inf = INFINITY;
  // Expected distances follow from the scene: the crate's top is at 2 + 0.5 = 2.5, so a ray from y
  // = 5 travels 2.5, and 4.5 to the ground at 0.5. A ray that starts inside a counted collider
  // reports distance 0, its own origin as the point, and a normal opposite to its direction.
  const RayCase cases[] = {
      {"down onto the ground", {0, 5}, {0, -1}, inf, -1, true, true, "Ground", {0, 0.5f}, {0, 1}, 4.5f},
      {"direction need not be unit", {0, 5}, {0, -7}, inf, -1, true, true, "Ground", {0, 0.5f}, {0, 1}, 4.5f},
      {"down onto the crate", {3, 5}, {0, -1}, inf, -1, true, true, "Crate", {3, 2.5f}, {0, 1}, 2.5f},
      {"mask skips the crate", {3, 5}, {0, -1}, inf, allButCrates, true, true, "Ground", {3, 0.5f}, {0, 1}, 4.5f},
      {"only the crate layer", {0, 5}, {0, -1}, inf, 1 << kCrateLayer, true, true, "", {}, {}, 0},
      {"too short", {3, 5}, {0, -1}, 2.0f, -1, true, true, "", {}, {}, 0},
      {"exactly long enough", {3, 5}, {0, -1}, 2.5f, -1, true, true, "Crate", {3, 2.5f}, {0, 1}, 2.5f},
      {"hits the trigger", {-3, 5}, {0, -1}, inf, -1, true, true, "Zone", {-3, 2.5f}, {0, 1}, 2.5f},
      {"triggers ignored", {-3, 5}, {0, -1}, inf, -1, false, true, "Ground", {-3, 0.5f}, {0, 1}, 4.5f},
      {"sideways into the trigger", {-10, 2}, {1, 0}, inf, -1, true, true, "Zone", {-3.5f, 2}, {-1, 0}, 6.5f},
      {"sideways into the crate", {10, 2}, {-1, 0}, inf, -1, true, true, "Crate", {3.5f, 2}, {1, 0}, 6.5f},
      {"starts inside the crate", {3, 2}, {0, -1}, inf, -1, true, true, "Crate", {3, 2}, {0, 1}, 0.0f},
      {"starts inside, not counted", {3, 2}, {0, -1}, inf, -1, true, false, "Ground", {3, 0.5f}, {0, 1}, 1.5f},
      {"zero direction", {0, 5}, {0, 0}, inf, -1, true, true, "", {}, {}, 0},
      {"up into nothing", {0, 5}, {0, 1}, inf, -1, true, true, "", {}, {}, 0},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both settings are global and outlive an iteration, so each case sets both and does not
    // depend on the case before it.
    Physics2D::SetQueriesHitTriggers(c.hitTriggers);
    Physics2D::SetQueriesStartInColliders(c.startInColliders);
    RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
    if (std::string(c.expected).empty()) {
      EXPECT_FALSE(hit) << "expected a miss, hit " << (hit ? std::string(hit.collider->name()) : "");
      continue;
    }
    // ASSERT is needed here, because the lines below read through hit.collider, which a miss would
    // not provide.
    ASSERT_TRUE(hit) << "expected to hit " << c.expected;
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-3f);
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-3f);
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-3f);
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-3f);
    // The distance is in world units whatever the length of the direction: the case with (0, -7)
    // must still report 4.5.
    EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
    // The fraction is the hit distance over the ray's length, so the exactly long enough case
    // gives 2.5 / 2.5 = 1. For an endless ray there is no useful ratio to compare.
    if (std::isfinite(c.distance)) {
      EXPECT_NEAR(hit.fraction, c.hitDistance / c.distance, 1e-3f);
    }
  }
}

TEST_F(Physics2dQueryTest, RaycastAllListsEachColliderOnceNearestFirst) {
  // The ray at x = 3 crosses the crate after 2.5 units and the ground after 4.5. It both enters
  // and leaves the crate, which must still appear once.
  auto hits = Physics2D::RaycastAll({3, 5}, {0, -1});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->name(), "Crate");
  EXPECT_EQ(hits[1].collider->name(), "Ground");
  EXPECT_LT(hits[0].distance, hits[1].distance);
  EXPECT_EQ(hits[0].rigidbody(), nullptr) << "static colliders have no body";
}

TEST_F(Physics2dQueryTest, RaycastSeesATransformMovedSinceTheLastStep) {
  GameObject* crate = GameObject::Find("Crate");
  ASSERT_NE(crate, nullptr);
  // No step runs between this move and the raycasts, so the query itself has to take the new
  // position into account.
  crate->transform().SetPosition({8, 2, 0});
  RaycastHit2D hit = Physics2D::Raycast({8, 5}, {0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "Crate");
  // The old place must be empty too, or the crate would be found in both.
  EXPECT_EQ(Physics2D::Raycast({3, 5}, {0, -1}).collider->name(), "Ground");
}

TEST_F(Physics2dQueryTest, RaycastRefusesNonFiniteInput) {
  LogCapture capture;
  EXPECT_FALSE(Physics2D::Raycast({NAN, 0}, {0, -1}));
  // A negative length is refused just like NaN, and each refused call logs a line, hence the count
  // of 2. Infinity is accepted as a distance, as the cases above show.
  EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}, -1.0f));
  EXPECT_EQ(capture.Count("Physics2D::Raycast"), 2);
}

TEST_F(Physics2dQueryTest, OverlapPointAndCircleHonourMasksAndTriggers) {
  EXPECT_EQ(Physics2D::OverlapPoint({3, 2})->name(), "Crate");
  EXPECT_EQ(Physics2D::OverlapPoint({3, 2}, ~(1 << kCrateLayer)), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({-3, 2})->name(), "Zone");
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPoint({-3, 2}), nullptr);
  // Put back so that the trigger setting does not affect the checks that follow.
  Physics2D::SetQueriesHitTriggers(true);

  auto both = Physics2D::OverlapCircleAll({3, 1.0f}, 0.6f);  // spans y 0.4..1.6: ground top and crate bottom
  ASSERT_EQ(both.size(), 2u);
  EXPECT_NE(both[0], both[1]);
  EXPECT_EQ(Physics2D::OverlapCircle({3, 1.0f}, 0.6f, 1 << kCrateLayer)->name(), "Crate");
  EXPECT_EQ(Physics2D::OverlapCircle({0, 3}, 0.4f), nullptr);
  // The point is close to the crate's corner at (3.5, 2.5), so a test against an inscribed circle
  // would miss it.
  EXPECT_TRUE(GameObject::Find("Crate")->GetComponent<Collider2D>()->OverlapPoint({3.4f, 2.4f}));
}

TEST_F(Physics2dQueryTest, PolygonAndEdgeShapesCollideWhereTheyAre) {
  // A concave "U" and a slanted edge: the cup catches a ball dropped into it.
  GameObject& cup = GameObject::Create("Cup");
  cup.transform().SetPosition({10, 0, 0});
  // The points are local, so in the world the walls cover x 8..8.5 and 11.5..12, and the inner
  // floor is at y = 0.5. Replacing the shape by its convex hull would fill the hollow, which the
  // OverlapPoint at (10, 2) would catch.
  cup.AddComponent<PolygonCollider2D>(
      std::vector<glm::vec2>{{-2, 0}, {2, 0}, {2, 3}, {1.5f, 3}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 3}, {-2, 3}});
  EXPECT_EQ(Physics2D::OverlapPoint({10, 2}), nullptr) << "the inside of the U is empty";
  EXPECT_EQ(Physics2D::OverlapPoint({11.75f, 2})->name(), "Cup");
  RaycastHit2D floor = Physics2D::Raycast({10, 5}, {0, -1});
  ASSERT_TRUE(floor);
  EXPECT_NEAR(floor.point.y, 0.5f, 1e-3f);

  GameObject& ramp = GameObject::Create("Ramp");
  // The edge drops 2 units over 4, so at x = -8, halfway along, it is at y = 9.
  ramp.AddComponent<EdgeCollider2D>(std::vector<glm::vec2>{{-10, 10}, {-6, 8}});
  RaycastHit2D onRamp = Physics2D::Raycast({-8, 20}, {0, -1});
  ASSERT_TRUE(onRamp);
  EXPECT_EQ(onRamp.collider->name(), "Ramp");
  EXPECT_NEAR(onRamp.point.y, 9.0f, 1e-3f);
  RaycastHit2D fromBelow = Physics2D::Raycast({-8, 5}, {0, 1});
  ASSERT_TRUE(fromBelow) << "edges are solid from both sides";
  EXPECT_EQ(fromBelow.collider->name(), "Ramp");

  // The ball is 0.8 wide and the hollow 3, so it falls freely between the walls and comes to rest
  // at 0.5 + 0.4 = 0.9.
  GameObject& ball = Ball("Ball", {10, 4}, 0.4f);
  Steps(100);
  EXPECT_NEAR(ball.transform().position().y, 0.9f, 0.03f) << "the ball should rest on the cup's inner floor";
  EXPECT_NEAR(ball.transform().position().x, 10.0f, 0.05f);
}

TEST_F(Physics2dQueryTest, ScaledObjectsScaleTheirShapes) {
  GameObject& wide = StaticBox("Wide", {0, 10}, {1, 1});
  wide.transform().SetLocalScale({4, 2, 1});
  // Unlike a moved position, which queries see at once, a changed scale waits for a step. Here the
  // shape is still 1 by 1 and ends at x = 0.5.
  EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 10.9f}), nullptr) << "a new scale applies from the next step";
  Steps(1);
  EXPECT_EQ(Physics2D::OverlapPoint({1.9f, 10.9f})->name(), "Wide") << "the box should now be 4 by 2";
  // Scaled by (4, 2) the box reaches from -2 to 2 in x and from 9 to 11 in y, so 1.9 is inside and
  // 2.1 just outside.
  EXPECT_EQ(Physics2D::OverlapPoint({2.1f, 10}), nullptr);
}

}  // namespace
}  // namespace engine::testing
