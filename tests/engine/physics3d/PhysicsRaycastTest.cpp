// Ray queries against box and sphere colliders: exact hits, filters, lifetimes and camera taps.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine::testing {
namespace {

// Casts rays at box and sphere colliders through Physics and compares the hits with values worked
// out by hand. A table of single-shape cases covers the geometry; the other tests place several
// colliders along one line, mostly the z axis, so the name of the first hit shows which of them a
// query let through. Layer names and the trigger setting are static state shared by all tests, so
// the fixture resets them before and after each one. Expected distances are in world units from
// the ray origin, and this helper compares vectors component by component within a tolerance.
void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what << ".x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what << ".y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what << ".z";
}

/// Stands in for the game's building slot: a component on a parent of the tapped collider.
class SlotMarker : public Component {};

class Physics3dTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::Reset();
    LayerMask::ResetNames();
    Physics::SetQueriesHitTriggers(true);
  }
  void TearDown() override {
    Physics::SetQueriesHitTriggers(true);
    LayerMask::ResetNames();
    Screen::Reset();
    EngineTest::TearDown();
  }

  // The position is set after the parent is attached and is meant in world space, so a box under a
  // parent still lands on the test's ray. The defaults give a unit box on layer 0, whose near face
  // is half a unit in front of its centre.
  BoxCollider& MakeBox(const std::string& name, glm::vec3 position, glm::vec3 size = {1, 1, 1}, int layer = 0,
                       Transform* parent = nullptr) {
    GameObject& go = GameObject::Create(name, parent);
    go.SetLayer(layer);
    go.transform().SetPosition(position);
    BoxCollider& box = go.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }
  SphereCollider& MakeSphere(const std::string& name, glm::vec3 position, float radius) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    SphereCollider& sphere = go.AddComponent<SphereCollider>();
    sphere.SetRadius(radius);
    return sphere;
  }
  /// The name of the object the ray hits first, or "" for a miss.
  static std::string FirstHit(const Ray& ray, int mask = Physics::kAllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    RaycastHit hit;
    // A miss returns before hit is read, since it then names no object. Because "" means a miss,
    // objects in these tests need non-empty names.
    if (!Physics::Raycast(ray, hit, INFINITY, mask, triggers)) return "";
    return std::string(hit.gameObject()->name());
  }
};

enum class Shape { Box, Sphere };

// One shape, one ray and the expected answer. For a miss, distance and point are placeholders that
// the test doesn't read.
struct HitCase {
  const char* name;
  Shape shape;
  glm::vec3 position;
  glm::vec3 eulerDegrees;
  glm::vec3 scale;
  // Given in the object's own space, so scale applies to it: an offset of 1 on z under scale 2
  // moves a sphere at z = 10 to z = 12, and with radius 0.5 * 2 = 1 it is hit at 11.
  glm::vec3 center;
  glm::vec3 size;  // box only
  // Multiplied by the largest absolute scale axis. Radius 0.5 under scale (3, 1, 1) becomes 1.5; a
  // ray passing 0.9 above the centre enters sqrt(2.25 - 0.81) = 1.2 before it, at z = 8.8, with
  // normal (0, 0.9, -1.2) / 1.5 = (0, 0.6, -0.8).
  float radius;    // sphere only
  // The direction needn't have unit length; several cases use longer ones to check that distance
  // doesn't shrink with them.
  Ray ray;
  bool hits;
  float distance;
  glm::vec3 point;
  std::optional<glm::vec3> normal;  // absent for misses
};

const float kRoot2 = std::sqrt(2.0f);

// Fields follow HitCase in order. Scale multiplies both size and centre, sign included for the
// centre: in the mirrored case, centre 1 times scale -2 puts the box at x = -2 with half width 1,
// so its near face is at -3 and a ray from -10 travels 7. A ray that starts inside a shape reports
// the face it leaves through, with the normal pointing outwards, along the ray's way out.
const HitCase kHitCases[] = {
    {"box front face",
     Shape::Box,
     {0, 0, 5},
     {},
     {1, 1, 1},
     {},
     {2, 2, 2},
     0,
     {{0.5f, 0.25f, 0}, {0, 0, 1}},
     true,
     4,
     {0.5f, 0.25f, 4},
     glm::vec3(0, 0, -1)},
    {"box, long direction still gives world distance",
     Shape::Box,
     {0, 0, 5},
     {},
     {1, 1, 1},
     {},
     {2, 2, 2},
     0,
     {{0, 0, 0}, {0, 0, 7}},
     true,
     4,
     {0, 0, 4},
     glm::vec3(0, 0, -1)},
    {"box from below hits the underside",
     Shape::Box,
     {0, 3, 0},
     {},
     {1, 1, 1},
     {},
     {4, 2, 4},
     0,
     {{1, -1, 1}, {0, 1, 0}},
     true,
     3,
     {1, 2, 1},
     glm::vec3(0, -1, 0)},
    {"box slanted ray passes over the corner",
     Shape::Box,
     {0, 0, 0},
     {},
     {1, 1, 1},
     {},
     {2, 2, 2},
     0,
     {{-3, 0, 0}, {1, 1, 0}},
     false,
     0,
     {},
     std::nullopt},
    {"box slanted ray enters through the bottom",
     Shape::Box,
     {0, 0, 0},
     {},
     {1, 1, 1},
     {},
     {2, 2, 2},
     0,
     {{0, -2, 0}, {0.5f, 1, 0}},
     true,
     std::sqrt(1.25f),
     {0.5f, -1, 0},
     glm::vec3(0, -1, 0)},
    {"box from inside reports the exit face",
     Shape::Box,
     {0, 0, 0},
     {},
     {1, 1, 1},
     {},
     {2, 4, 6},
     0,
     {{0.25f, 0, 0}, {0, 0, 1}},
     true,
     3,
     {0.25f, 0, 3},
     glm::vec3(0, 0, 1)},
    {"box from inside, going down, exits through the underside",
     Shape::Box,
     {0, 5, 0},
     {},
     {1, 1, 1},
     {},
     {2, 2, 2},
     0,
     {{0, 5.5f, 0}, {0, -1, 0}},
     true,
     1.5f,
     {0, 4, 0},
     glm::vec3(0, -1, 0)},
    {"box from its top face pointing out misses",
     Shape::Box,
     {0, 0, 0},
     {},
     {1, 1, 1},
     {},
     {2, 2, 2},
     0,
     {{0, 1, 0}, {0, 1, 0}},
     false,
     0,
     {},
     std::nullopt},
    {"box from its top face pointing in hits at zero",
     Shape::Box,
     {0, 0, 0},
     {},
     {1, 1, 1},
     {},
     {2, 2, 2},
     0,
     {{0, 1, 0}, {0, -1, 0}},
     true,
     0,
     {0, 1, 0},
     glm::vec3(0, 1, 0)},
    {"box behind the ray misses",
     Shape::Box,
     {0, 0, -5},
     {},
     {1, 1, 1},
     {},
     {2, 2, 2},
     0,
     {{0, 0, 0}, {0, 0, 1}},
     false,
     0,
     {},
     std::nullopt},
    {"box beside a parallel ray misses",
     Shape::Box,
     {0, 0, 5},
     {},
     {1, 1, 1},
     {},
     {2, 2, 2},
     0,
     {{1.01f, 0, 0}, {0, 0, 1}},
     false,
     0,
     {},
     std::nullopt},
    {"box turned 45 degrees is entered through a slanted face",
     Shape::Box,
     {0, 0, 5},
     {0, 45, 0},
     {1, 1, 1},
     {},
     {2, 2, 2},
     0,
     {{0.1f, 0, 0}, {0, 0, 1}},
     true,
     5.1f - kRoot2,
     {0.1f, 0, 5.1f - kRoot2},
     glm::vec3(1 / kRoot2, 0, -1 / kRoot2)},
    {"box turned 45 degrees, face on",
     Shape::Box,
     {0, 0, 0},
     {0, 45, 0},
     {1, 1, 1},
     {},
     {2, 2, 2},
     0,
     {{-5 / kRoot2, 0, -5 / kRoot2}, {1, 0, 1}},
     true,
     4,
     {-1 / kRoot2, 0, -1 / kRoot2},
     glm::vec3(-1 / kRoot2, 0, -1 / kRoot2)},
    {"box turned 90 degrees about z is tall",
     Shape::Box,
     {0, 0, 5},
     {0, 0, 90},
     {1, 1, 1},
     {},
     {4, 1, 1},
     0,
     {{0, 1.5f, 0}, {0, 0, 1}},
     true,
     4.5f,
     {0, 1.5f, 4.5f},
     glm::vec3(0, 0, -1)},
    {"box scaled and offset from below",
     Shape::Box,
     {0, 0, 0},
     {},
     {2, 3, 4},
     {0, 0.5f, 0},
     {1, 1, 1},
     0,
     {{0.9f, -10, 0}, {0, 1, 0}},
     true,
     10,
     {0.9f, 0, 0},
     glm::vec3(0, -1, 0)},
    {"box scaled: outside its unscaled size",
     Shape::Box,
     {0, 0, 0},
     {},
     {2, 3, 4},
     {},
     {1, 1, 1},
     0,
     {{0, 0, -10}, {0, 0, 1}},
     true,
     8,
     {0, 0, -2},
     glm::vec3(0, 0, -1)},
    {"box mirrored by a negative scale",
     Shape::Box,
     {0, 0, 0},
     {},
     {-2, 1, 1},
     {1, 0, 0},
     {1, 1, 1},
     0,
     {{-10, 0, 0}, {1, 0, 0}},
     true,
     7,
     {-3, 0, 0},
     glm::vec3(-1, 0, 0)},
    {"box turned and scaled",
     Shape::Box,
     {0, 0, 0},
     {0, 90, 0},
     {3, 1, 1},
     {},
     {1, 1, 1},
     0,
     {{0, 0, -10}, {0, 0, 1}},
     true,
     8.5f,
     {0, 0, -1.5f},
     glm::vec3(0, 0, -1)},
    {"sphere head on, radius from the largest scale axis",
     Shape::Sphere,
     {0, 0, 10},
     {},
     {1, 3, -2},
     {},
     {},
     0.5f,
     {{0, 0, 0}, {0, 0, 1}},
     true,
     8.5f,
     {0, 0, 8.5f},
     glm::vec3(0, 0, -1)},
    {"sphere off centre",
     Shape::Sphere,
     {0, 0, 10},
     {},
     {3, 1, 1},
     {},
     {},
     0.5f,
     {{0, 0.9f, 0}, {0, 0, 2}},
     true,
     8.8f,
     {0, 0.9f, 8.8f},
     glm::vec3(0, 0.6f, -0.8f)},
    {"sphere with a scaled centre offset",
     Shape::Sphere,
     {0, 0, 10},
     {},
     {2, 2, 2},
     {0, 0, 1},
     {},
     0.5f,
     {{0, 0, 0}, {0, 0, 1}},
     true,
     11,
     {0, 0, 11},
     glm::vec3(0, 0, -1)},
    {"sphere from inside reports the exit",
     Shape::Sphere,
     {0, 0, 0},
     {},
     {1, 1, 1},
     {},
     {},
     1.5f,
     {{0, 0, 0}, {0, 3, 0}},
     true,
     1.5f,
     {0, 1.5f, 0},
     glm::vec3(0, 1, 0)},
    {"sphere just missed",
     Shape::Sphere,
     {0, 0, 10},
     {},
     {1, 1, 1},
     {},
     {},
     1.5f,
     {{0, 1.51f, 0}, {0, 0, 1}},
     false,
     0,
     {},
     std::nullopt},
    {"sphere behind the ray misses",
     Shape::Sphere,
     {0, 0, 10},
     {},
     {1, 1, 1},
     {},
     {},
     1.5f,
     {{0, 0, 20}, {0, 0, 1}},
     false,
     0,
     {},
     std::nullopt},
    {"sphere from below a long way off",
     Shape::Sphere,
     {0, 1000, 0},
     {},
     {1, 1, 1},
     {},
     {},
     2,
     {{0, 0, 0}, {0, 1, 0}},
     true,
     998,
     {0, 998, 0},
     glm::vec3(0, -1, 0)},
};

TEST_F(Physics3dTest, ShapeHitsGiveDistancePointAndNormal) {
  for (const HitCase& c : kHitCases) {
    SCOPED_TRACE(c.name);
    GameObject& go = GameObject::Create(c.name);
    go.transform().SetPosition(c.position);
    go.transform().SetRotation(math::Euler(c.eulerDegrees));
    go.transform().SetLocalScale(c.scale);
    if (c.shape == Shape::Box) {
      BoxCollider& box = go.AddComponent<BoxCollider>();
      box.SetCenter(c.center);
      box.SetSize(c.size);
    } else {
      SphereCollider& sphere = go.AddComponent<SphereCollider>();
      sphere.SetCenter(c.center);
      sphere.SetRadius(c.radius);
    }

    RaycastHit hit;
    const bool hits = Physics::Raycast(c.ray, hit);
    // A wrong answer here ends the whole test, because the checks below need a filled hit.
    ASSERT_EQ(hits, c.hits) << "check the shape test for this placement";
    if (hits) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << "distance along the normalised direction";
      ExpectVecNear(hit.point, c.point, 1e-4f, "point");
      // The normal is optional so that a miss can leave it out; the unit length check below runs
      // for each hit regardless.
      if (c.normal) ExpectVecNear(hit.normal, *c.normal, 1e-4f, "normal");
      EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-5f) << "normal should be unit length";
      EXPECT_EQ(hit.gameObject(), &go);
      EXPECT_EQ(hit.transform(), &go.transform());
      // RaycastAll agrees with Raycast on a lone collider.
      const std::vector<RaycastHit> all = Physics::RaycastAll(c.ray);
      ASSERT_EQ(all.size(), 1u);
      EXPECT_FLOAT_EQ(all[0].distance, hit.distance);
    }
    // Many cases sit at the same place, so the object has to be gone before the next ray is cast.
    // Destroy would leave it waiting for a frame, and this loop runs none.
    Object::DestroyImmediate(go);
  }
}

TEST_F(Physics3dTest, BoundsFollowRotationAndScale) {
  BoxCollider& box = MakeBox("Box", {1, 2, 3}, {2, 2, 2});
  box.transform().SetRotation(math::Euler(0, 45, 0));
  box.transform().SetLocalScale({1, 3, 1});
  const Bounds b = box.bounds();
  ExpectVecNear(b.center, {1, 2, 3}, 1e-5f, "box bounds centre");
  // The half size of 1 becomes 3 on y through the scale. On x and z the 45 degree turn carries the
  // corners out to kRoot2, and an axis-aligned box has to reach them.
  ExpectVecNear(b.extents, {kRoot2, 3, kRoot2}, 1e-5f, "turned box bounds cover the corners");

  SphereCollider& sphere = MakeSphere("Ball", {0, 1, 0}, 0.5f);
  sphere.SetCenter({0, 1, 0});
  sphere.transform().SetLocalScale({1, -4, 2});
  const Bounds s = sphere.bounds();
  // The centre is 1 + 1 * -4 = -3 on y. The radius is 0.5 * |-4| = 2 on each axis, because a
  // scaled sphere stays a sphere.
  ExpectVecNear(s.center, {0, -3, 0}, 1e-5f, "sphere centre follows the mirrored scale");
  ExpectVecNear(s.extents, {2, 2, 2}, 1e-5f, "sphere radius uses the largest |scale| axis");
}

TEST_F(Physics3dTest, NearestOfSeveralAndAllSortedByDistance) {
  // Made out of distance order, so the registry order cannot hide a missing sort.
  MakeBox("Far", {0, 0, 15});
  MakeBox("Near", {0, 0, 5});
  MakeSphere("Middle", {0, 0, 10}, 0.5f);
  const Ray ray{{0, 0, 0}, {0, 0, 1}};

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.gameObject()->name(), "Near");
  // The box is centred at 5 and half a unit deep on each side, so its near face is at 4.5.
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);

  const std::vector<RaycastHit> all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 3u) << "each collider on the line is reported once";
  const char* expected[] = {"Near", "Middle", "Far"};
  const float distances[] = {4.5f, 9.5f, 14.5f};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(all[i].gameObject()->name(), expected[i]) << "hit " << i << " out of distance order";
    EXPECT_FLOAT_EQ(all[i].distance, distances[i]);
  }

  // The hits are at 4.5, 9.5 and 14.5, so a limit of 10 keeps two.
  EXPECT_EQ(Physics::RaycastAll(ray, 10.0f).size(), 2u) << "maxDistance should cut off the far box";
  EXPECT_TRUE(Physics::Raycast(ray, hit, 4.5f)) << "a hit exactly at maxDistance counts";
  RaycastHit untouched;
  // No real hit has a negative distance, so a write during a miss would show.
  untouched.distance = -7.0f;
  EXPECT_FALSE(Physics::Raycast(ray, untouched, 4.0f));
  EXPECT_EQ(untouched.distance, -7.0f) << "a miss must leave the hit as it was";
  EXPECT_FALSE(untouched.collider.IsAlive());

  // The origin + direction overloads are the same query.
  ASSERT_TRUE(Physics::Raycast(glm::vec3(0, 0, 20), glm::vec3(0, 0, -3), hit));
  EXPECT_EQ(hit.gameObject()->name(), "Far");
  // From this side the faces are again 4.5, 9.5 and 14.5 away, so 12 leaves out the box named
  // Near.
  EXPECT_EQ(Physics::RaycastAll(glm::vec3(0, 0, 20), glm::vec3(0, 0, -1), 12.0f).size(), 2u);
}

TEST_F(Physics3dTest, LayerMasksSelectColliders) {
  // Layer 8 has no name until a test gives it one, while "Default" and "UI" are there after a
  // reset. The masks below look the name up, so it has to be set first.
  LayerMask::SetLayerName(8, "GameplayLimit");
  MakeBox("Limit", {0, 0, 5}, {1, 1, 1}, 8);
  MakeBox("Ground", {0, 0, 10});
  MakeBox("Top", {0, 0, 15}, {1, 1, 1}, 31);
  const Ray ray{{0, 0, 0}, {0, 0, 1}};

  EXPECT_EQ(LayerMask::NameToLayer("GameplayLimit"), 8);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  // A mask holds one bit per layer: layers 0 and 8 give 1 + 256 = 257.
  EXPECT_EQ(LayerMask::GetMask({"Default", "GameplayLimit"}), (1 << 0) | (1 << 8));

  EXPECT_EQ(FirstHit(ray), "Limit") << "every layer by default";
  EXPECT_EQ(FirstHit(ray, LayerMask::GetMask({"Default"})), "Ground") << "layer 8 is not in the Default mask";
  EXPECT_EQ(FirstHit(ray, LayerMask::GetMask({"GameplayLimit"})), "Limit");
  // The complement clears bits 0 and 8 and sets all others, so the int is negative. Layer 31 is
  // matched through that sign bit, so a mask test that compared with > 0 would lose it.
  EXPECT_EQ(FirstHit(ray, ~LayerMask::GetMask({"Default", "GameplayLimit"})), "Top")
      << "the sign bit should stand for layer 31";
  EXPECT_EQ(FirstHit(ray, LayerMask::MaskOf(31)), "Top");
  EXPECT_EQ(FirstHit(ray, LayerMask::kNothing), "");
  EXPECT_EQ(Physics::RaycastAll(ray, INFINITY, LayerMask::GetMask({"Default", "GameplayLimit"})).size(), 2u);

  // A layer change applies to the next query.
  GameObject::Find("Ground")->SetLayer(8);
  // Ground was the only box on layer 0, so after the move nothing is left for this mask.
  EXPECT_EQ(FirstHit(ray, LayerMask::GetMask({"Default"})), "");
}

TEST_F(Physics3dTest, LayerNameTableRefusesMisuse) {
  // Captures log lines from here on, so it has to exist before the calls whose warnings are
  // checked.
  LogCapture capture;
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::GetMask({"Nope", "UI"}), 1 << 5) << "unknown names add nothing";
  EXPECT_TRUE(capture.Contains("no layer is named 'Nope'"));

  // A name belongs to one layer at a time. The second claim is refused, so UI stays on 5 and layer
  // 9 stays unnamed.
  LayerMask::SetLayerName(9, "UI");
  EXPECT_TRUE(capture.Contains("already named 'UI'"));
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::LayerToName(9), "");

  LayerMask::SetLayerName(32, "Beyond");
  EXPECT_TRUE(capture.Contains("outside 0..31"));
  // An index outside the range gives an empty mask instead of a shift by a negative count, which
  // C++ leaves undefined.
  EXPECT_EQ(LayerMask::MaskOf(-1), 0);

  LayerMask::SetLayerName(5, "");
  EXPECT_EQ(LayerMask::NameToLayer("UI"), -1) << "an empty name should free the layer";
  // A reset brings the built-in names back, even one that was cleared.
  LayerMask::ResetNames();
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::LayerToName(0), "Default");
}

TEST_F(Physics3dTest, TriggersAreHitUnlessTheQueryIgnoresThem) {
  BoxCollider& trigger = MakeBox("Trigger", {0, 0, 5});
  trigger.SetIsTrigger(true);
  MakeBox("Solid", {0, 0, 10});
  const Ray ray{{0, 0, 0}, {0, 0, 1}};

  EXPECT_EQ(FirstHit(ray), "Trigger") << "triggers are hit by default";
  EXPECT_EQ(FirstHit(ray, Physics::kAllLayers, QueryTriggerInteraction::Ignore), "Solid");
  // This changes only queries that pass UseGlobal, which is the default. The explicit Ignore and
  // Collide modes win over it, as the Collide query below shows.
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(FirstHit(ray), "Solid") << "UseGlobal should follow queriesHitTriggers";
  EXPECT_EQ(FirstHit(ray, Physics::kAllLayers, QueryTriggerInteraction::Collide), "Trigger");
  // RaycastAll follows the same setting, so only Solid is counted.
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
}

TEST_F(Physics3dTest, DisabledCollidersAndInactiveObjectsAreNotHit) {
  BoxCollider& box = MakeBox("Box", {0, 0, 5});
  GameObject& parent = GameObject::Create("Parent");
  MakeBox("Child", {0, 0, 10}, {1, 1, 1}, 0, &parent.transform());
  // The collider is added while its object is inactive, so it must stay out of queries until
  // SetActive(true) further down.
  GameObject& late = GameObject::CreateInactive("Late");
  late.transform().SetPosition({0, 0, 15});
  late.AddComponent<BoxCollider>();
  const Ray ray{{0, 0, 0}, {0, 0, 1}};

  // The two are Box and Child.
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 2u) << "a collider on a never-activated object should not count";

  box.SetEnabled(false);
  EXPECT_EQ(FirstHit(ray), "Child") << "a disabled collider should be skipped";
  RaycastHit hit;
  // Asking the collider directly skips the search through the registered ones, so the enabled
  // check has to hold here as well.
  EXPECT_FALSE(box.Raycast(ray, hit, INFINITY)) << "Collider::Raycast on a disabled collider";
  box.SetEnabled(true);
  EXPECT_EQ(FirstHit(ray), "Box") << "re-enabling should register the collider again";

  box.gameObject().SetActive(false);
  // Child's own active flag isn't touched; being under an inactive parent is enough to hide it.
  parent.SetActive(false);
  EXPECT_EQ(FirstHit(ray), "") << "inactive objects and children of inactive parents should be skipped";
  late.SetActive(true);
  EXPECT_EQ(FirstHit(ray), "Late");
  parent.SetActive(true);
  EXPECT_EQ(FirstHit(ray), "Child");
  // Child and Late. Box is enabled as a component, but its object is still inactive, so it isn't
  // in the list.
  EXPECT_EQ(Collider::allEnabled().size(), 2u);
}

TEST_F(Physics3dTest, DestroyedCollidersAreNeverHit) {
  BoxCollider& first = MakeBox("First", {0, 0, 5});
  GameObject& holder = GameObject::Create("Holder");
  MakeBox("Second", {0, 0, 10}, {1, 1, 1}, 0, &holder.transform());
  MakeBox("Third", {0, 0, 15});
  const Ray ray{{0, 0, 0}, {0, 0, 1}};

  // Kept across the destroy below to show that a hit doesn't own its collider: it notices the
  // collider's death, and its accessors then return null instead of a stale pointer.
  RaycastHit kept;
  ASSERT_TRUE(Physics::Raycast(ray, kept));
  Object::DestroyImmediate(first);  // the component alone; its object stays
  EXPECT_FALSE(kept.collider.IsAlive()) << "a kept hit should read null once its collider is gone";
  EXPECT_EQ(kept.transform(), nullptr);
  EXPECT_EQ(kept.gameObject(), nullptr);
  EXPECT_EQ(FirstHit(ray), "Second");

  // A deferred destroy of a parent: the child's collider stops answering at once, and is gone
  // after the frame.
  Object::Destroy(holder);
  EXPECT_EQ(FirstHit(ray), "Third") << "a collider under an object waiting for Destroy should be skipped";
  Frames(1);
  // The result is the same before and after the frame, so the moment of the real destruction can't
  // be seen through a query.
  EXPECT_EQ(FirstHit(ray), "Third");
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);

  // Destroying an object takes its colliders with it, which leaves the list of enabled ones empty.
  Object::DestroyImmediate(*GameObject::Find("Third"));
  EXPECT_EQ(FirstHit(ray), "");
  EXPECT_TRUE(Collider::allEnabled().empty());
}

TEST_F(Physics3dTest, RayInputsThatHitNothing) {
  MakeBox("Box", {0, 0, 5});
  RaycastHit hit;
  {
    // This capture lives only in the inner block, so the emptiness check covers just the two casts
    // with a zero direction.
    LogCapture capture;
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 0, 0), glm::vec3(0, 0, 0), hit)) << "zero direction";
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 0, 0), glm::vec3(0, 0, 9e-6f), hit)) << "below 1e-5 counts as zero";
    EXPECT_TRUE(capture.Lines().empty()) << "a zero direction is a normal outcome, not misuse";
  }
  // The length of 2e-5 is just over the 1e-5 limit, where 9e-6 was just under it. The direction is
  // normalised before use, so the hit is as good as with a long one.
  EXPECT_TRUE(Physics::Raycast(glm::vec3(0, 0, 0), glm::vec3(0, 0, 2e-5f), hit)) << "short but not zero";

  LogCapture capture;
  // Unlike a zero direction, a NaN or infinite input is reported as misuse, and the query still
  // returns a plain miss.
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 0, 0), glm::vec3(0, NAN, 1), hit));
  EXPECT_TRUE(capture.Contains("non-finite"));
  EXPECT_TRUE(Physics::RaycastAll(glm::vec3(INFINITY, 0, 0), glm::vec3(0, 0, 1)).empty());
  EXPECT_FALSE(Physics::Raycast(glm::vec3(0, 0, 0), glm::vec3(0, 0, 1), hit, -1.0f));
  EXPECT_TRUE(capture.Contains("negative maxDistance"));
}

TEST_F(Physics3dTest, ShapeSettersTakeNegativeSizesAsPositive) {
  LogCapture capture;
  // The sign is dropped with a warning, so -2 is stored as 2. The sphere's radius is treated the
  // same way.
  BoxCollider& box = MakeBox("Box", {0, 0, 5}, {-2, 2, 2});
  EXPECT_TRUE(capture.Contains("negative size"));
  EXPECT_EQ(box.size(), glm::vec3(2, 2, 2));
  SphereCollider& sphere = MakeSphere("Ball", {0, 0, 10}, -1);
  EXPECT_TRUE(capture.Contains("negative radius"));
  EXPECT_EQ(sphere.radius(), 1.0f);
  // A non-finite centre has no sensible replacement, so the call is refused and the earlier centre
  // stays.
  box.SetCenter({NAN, 0, 0});
  EXPECT_TRUE(capture.Contains("centre must be finite"));
  EXPECT_EQ(box.center(), glm::vec3(0, 0, 0));
}

TEST_F(Physics3dTest, CameraTapThroughAScreenPointHitsTheGround) {
  MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});  // top face at y = 0
  for (bool ortho : {true, false}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    GameObject& camObject = GameObject::Create("Town Camera");
    camObject.transform().SetPosition({2, 12, -9});
    // The camera looks at the first target, so that one lies at the screen centre; the other two
    // lie to either side and at different depths.
    camObject.transform().LookAt({2, 0, 0});
    Camera& cam = camObject.AddComponent<Camera>();
    cam.SetOrthographic(ortho);

    const glm::vec3 targets[] = {{2, 0, 0}, {0.5f, 0, 2.25f}, {3.5f, 0, -2}};
    for (const glm::vec3& target : targets) {
      SCOPED_TRACE(::testing::Message() << "target " << target.x << "," << target.z);
      // A round trip: the world point is projected to the screen and a ray is cast back through
      // it. Since the targets lie on the ground's top face, the ray must come back to the same
      // point, in either projection.
      const glm::vec3 screen = cam.WorldToScreenPoint(target);
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(cam.ScreenPointToRay(glm::vec2(screen)), hit))
          << "a tap on the ground should hit it";
      EXPECT_EQ(hit.gameObject()->name(), "Ground");
      // The tolerance is wider than elsewhere because projecting and unprojecting both add
      // rounding error.
      ExpectVecNear(hit.point, target, 2e-3f, "tap point on the ground");
      ExpectVecNear(hit.normal, {0, 1, 0}, 1e-5f, "ground normal");
    }
    // Removed so that the second pass starts with no camera left from the first.
    Object::DestroyImmediate(camObject);
  }

  // Straight down from an orthographic camera: the screen centre is under the camera and the
  // right quarter point is half the view's half width to the right.
  GameObject& camObject = GameObject::Create("Top Camera");
  camObject.transform().SetPosition({1, 10, 3});
  camObject.transform().SetRotation(math::Euler(90, 0, 0));
  Camera& cam = camObject.AddComponent<Camera>();
  cam.SetOrthographic(true);
  cam.SetOrthographicSize(5);
  RaycastHit hit;
  // The centre of the 720 by 1280 screen that the fixture's reset leaves.
  ASSERT_TRUE(Physics::Raycast(cam.ScreenPointToRay({360, 640}), hit));
  ExpectVecNear(hit.point, {1, 0, 3}, 1e-4f, "screen centre");
  // The camera is 10 above the ground, but the distance counts from the ray's origin, which is
  // nearer by the near plane's distance.
  EXPECT_NEAR(hit.distance, 10 - cam.nearClipPlane(), 1e-4f) << "camera rays start on the near plane";
  ASSERT_TRUE(Physics::Raycast(cam.ScreenPointToRay({540, 640}), hit));
  // The half height 5 times 720 / 1280 gives a half width of 2.8125. Half of that is 1.40625, so
  // the ray lands at x = 2.40625.
  ExpectVecNear(hit.point, {1 + 0.5f * 5.0f * 720.0f / 1280.0f, 0, 3}, 1e-4f, "right quarter point");
}

TEST_F(Physics3dTest, TapOnAChildColliderFindsItsParentsComponent) {
  GameObject& slot = GameObject::Create("Slot");
  slot.transform().SetPosition({0, 0, 10});
  slot.transform().SetLocalScale({2, 2, 2});
  SlotMarker& marker = slot.AddComponent<SlotMarker>();
  GameObject& decoration = GameObject::Create("Decoration", &slot.transform());
  // A local offset of 1 under the parent's scale of 2 is 2 in the world, and the unit box grows to
  // half size 1, so its near face is at z = 10 - 1 = 9.
  decoration.transform().SetLocalPosition({1, 0, 0});
  decoration.AddComponent<BoxCollider>();

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray{{2, 0, 0}, {0, 0, 1}}, hit)) << "the child box sits at x = 2 with half size 1";
  EXPECT_FLOAT_EQ(hit.distance, 9.0f) << "the parent's scale should size the child's box";
  ASSERT_EQ(hit.gameObject(), &decoration);
  // GetComponent looks at the collider's own object only. The lookup from a tapped part to its
  // owner has to use GetComponentInParent, which climbs the hierarchy.
  EXPECT_EQ(hit.collider->GetComponent<SlotMarker>(), nullptr) << "the marker is not on the collider's own object";
  EXPECT_EQ(hit.collider->GetComponentInParent<SlotMarker>(), &marker);
  EXPECT_EQ(hit.collider->attachedObject().GetComponentInParent<SlotMarker>(), &marker);
}

}  // namespace
}  // namespace engine::testing
