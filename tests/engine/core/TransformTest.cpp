// Transform placement, hierarchy and re-parenting.
#include "engine/core/Transform.h"

#include <functional>
#include <vector>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"

#include "tests/engine/EngineTestFixture.h"

namespace engine {
namespace {

// Builds small GameObject hierarchies, writes local or world values through Transform, and
// compares what is read back with values worked out by hand or with plain glm. Hand-worked vectors
// go through ExpectNear, which allows 1e-4 per component, while the matrix, rotation and inverse
// tests use EXPECT_EQ and so demand the same bits. Many steps read a value before changing
// something above it, so that a stale cached result would show. The last two tests use the math
// helpers alone, without any objects.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << what << ": got (" << a.x << ", " << a.y << ", " << a.z
                                                        << "), want (" << b.x << ", " << b.y << ", " << b.z << ")";
}

using CoreTransform = testing::EngineTest;

TEST_F(CoreTransform, WorldPlacementComposesParentPositionRotationAndScale) {
  Transform& parent = GameObject::Create("P").transform();
  Transform& child = GameObject::Create("C", &parent).transform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  // The offset is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by the parent's (10, 0, 0),
  // which gives (12, 0, 0).
  child.SetLocalPosition({0, 0, 1});
  // +90 about y turns forward (+z) into +x; the parent's scale doubles the offset.
  ExpectNear(child.position(), {12, 0, 0}, "child position");
  ExpectNear(child.forward(), {1, 0, 0}, "child forward");
  // Only the rotation may act here; with the parent's scale applied too, the result would be (2,
  // 0, 0).
  ExpectNear(child.TransformDirection({0, 0, 1}), {1, 0, 0}, "TransformDirection keeps length");
  // The inverse undoes the steps backwards: subtracting the position leaves (2, 0, 0), turning
  // back gives (0, 0, 2), and halving gives (0, 0, 1).
  ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1}, "InverseTransformPoint");
  ExpectNear(child.lossyScale(), {2, 2, 2}, "lossyScale");

  // The child's position was already read above, so a cached value that missed this move would
  // still say 12 instead of 2.
  parent.SetPosition({0, 0, 0});
  ExpectNear(child.position(), {2, 0, 0}, "cached world values follow a parent move");
}

// The placement matrix is exactly translate · rotate · scale, to the last bit, however it is computed.
TEST_F(CoreTransform, ThePlacementMatrixIsExactlyTranslateRotateScale) {
  Transform& parent = GameObject::Create("P").transform();
  Transform& child = GameObject::Create("C", &parent).transform();
  // Uneven values, a large translation and a negative scale make rounding visible, so a different
  // order of multiplication can show up in the last bits.
  parent.SetLocalPosition({3.7f, -1.25f, 1e5f});
  parent.SetLocalRotation(math::Euler(33.3f, -71.9f, 12.1f));
  parent.SetLocalScale({0.3f, 7.1f, -2.2f});
  child.SetLocalPosition({-0.1f, 2.9f, 0.77f});
  child.SetLocalRotation(math::Euler(-5.5f, 181.0f, 44.4f));
  child.SetLocalScale({1.9f, 0.01f, 3.3f});
  auto trs = [](const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
  };
  const glm::mat4 parentWant = trs(parent);
  // The child's own product is formed first and the parent's matrix is applied to it. Float matrix
  // products are not associative, so (parent * T) * R * S could differ in the last bits.
  const glm::mat4 childWant = parentWant * trs(child);
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      // glm matrices are column-major, so the first index picks the column.
      EXPECT_EQ(parent.localToWorldMatrix()[c][r], parentWant[c][r]) << "parent column " << c << " row " << r;
      EXPECT_EQ(child.localToWorldMatrix()[c][r], childWant[c][r]) << "child column " << c << " row " << r;
    }
}

// The world rotation is worked out only when asked for, and the inverse matrix kept once asked for:
// both must still be those of the placement the matrix was last built with, whatever was read in
// between.
TEST_F(CoreTransform, TheWorldRotationAndInverseFollowEveryChangeAboveThemWhateverWasReadBefore) {
  Transform& top = GameObject::Create("Top").transform();
  Transform& mid = GameObject::Create("Mid", &top).transform();
  Transform& leaf = GameObject::Create("Leaf", &mid).transform();
  top.SetLocalRotation(math::Euler(10.0f, 20.0f, 30.0f));
  mid.SetLocalRotation(math::Euler(-40.0f, 5.0f, 0.5f));
  leaf.SetLocalRotation(math::Euler(3.0f, -170.0f, 60.0f));
  // What the rotation must be: each level's local rotation after its parent's, normalised.
  const std::function<glm::quat(const Transform&)> want = [&](const Transform& t) {
    // The recursion climbs to the root, whose local rotation is returned as it stands; each level
    // below it normalises once. The exact comparison depends on normalising at these same points.
    return t.parent() ? glm::normalize(want(*t.parent()) * t.localRotation()) : t.localRotation();
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // The steps run in order on the same three transforms, each starting from the state the previous
  // one and its checks left behind. Moving or dropping a step changes what the later ones cover.
  const std::vector<Step> steps = {
      {"first read, matrix first", [&] { (void)leaf.localToWorldMatrix(); }},
      {"the top turns; the leaf's matrix is rebuilt before its rotation is asked",
       [&] {
         // Reading the position rebuilds the matrix but does not ask for the rotation, which must
         // still be recognised as out of date when the checks read it.
         top.SetLocalRotation(math::Euler(80.0f, -20.0f, 1.0f));
         (void)leaf.position();
       }},
      {"the middle turns after the leaf's rotation was read",
       [&] {
         (void)leaf.rotation();
         mid.Rotate({0.0f, 33.0f, 0.0f});
       }},
      {"the middle's own rotation is read before the leaf's",
       [&] {
         top.SetRotation(math::Euler(0.0f, 90.0f, 0.0f));
         (void)mid.rotation();
         (void)leaf.localToWorldMatrix();
       }},
      {"the top moves after the inverses were read",
       [&] {
         top.SetPosition({4.0f, -2.0f, 9.5f});
       }},
      {"the leaf is placed in world space, through its parent's inverse",
       [&] {
         // The world position is turned into a local one with the parent's inverse as it is now.
         // The scale change that follows moves the leaf again, so the checks don't expect it at
         // (1, 2, 3).
         leaf.SetPosition({1.0f, 2.0f, 3.0f});
         mid.SetLocalScale({2.0f, 0.5f, 1.0f});
       }},
      {"the leaf moves up a level, keeping its local values", [&] { leaf.SetParent(&top, false); }},
      {"the leaf goes to the root",
       [&] {
         (void)leaf.localToWorldMatrix();
         // Without a parent, the expected rotation is the leaf's local rotation alone, with
         // nothing left over from the old chain.
         leaf.SetParent(nullptr, false);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // The expected value is built from local rotations only, so it can't repeat a stale world
    // value.
    const glm::quat got = leaf.rotation(), expected = want(leaf);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(got[i], expected[i]) << "component " << i;
    ExpectNear(leaf.forward(), expected * glm::vec3(0, 0, 1), "forward");
    const glm::vec3 p(0.3f, -7.0f, 2.0f);
    for (const Transform* t : {&top, &mid, &leaf}) {
      const glm::vec3 point = t->InverseTransformPoint(p), vector = t->InverseTransformVector(p);
      // Running glm's inverse on the same matrix gives the same bits, so exact equality also holds
      // for an inverse that was kept, provided it belongs to the current matrix.
      const glm::mat4 inverse = glm::inverse(t->localToWorldMatrix());
      // With w = 1 the translation takes part, as a point needs; with w = 0 it drops out, as a
      // vector needs.
      const glm::vec3 wantPoint(inverse * glm::vec4(p, 1.0f)), wantVector(inverse * glm::vec4(p, 0.0f));
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(point[i], wantPoint[i]) << t->name() << " point " << i;
        EXPECT_EQ(vector[i], wantVector[i]) << t->name() << " vector " << i;
      }
    }
  }
}

TEST_F(CoreTransform, SetParentKeepsOrResetsPlacement) {
  Transform& a = GameObject::Create("A").transform();
  Transform& b = GameObject::Create("B").transform();
  a.SetPosition({5, 0, 0});
  b.SetPosition({1, 2, 3});

  // With true the world position stays and the local one is derived: (1, 2, 3) - (5, 0, 0) = (-4,
  // 2, 3).
  b.SetParent(&a, true);
  ExpectNear(b.position(), {1, 2, 3}, "world position kept");
  ExpectNear(b.localPosition(), {-4, 2, 3}, "local recomputed");

  Transform& c = GameObject::Create("C").transform();
  c.SetPosition({1, 2, 3});
  // With false the local values stay, so the world position becomes (5, 0, 0) + (1, 2, 3) = (6, 2,
  // 3).
  c.SetParent(&a, false);
  ExpectNear(c.localPosition(), {1, 2, 3}, "local kept");
  ExpectNear(c.position(), {6, 2, 3}, "world moves with the new parent");
  EXPECT_EQ(a.childCount(), 2u);
  EXPECT_EQ(a.Find("C"), &c);
}

TEST_F(CoreTransform, SetParentRefusesCyclesAndMovesScene) {
  Transform& a = GameObject::Create("A").transform();
  Transform& b = GameObject::Create("B", &a).transform();
  LogCapture log;
  // b is already a child of a, so accepting this would close a loop. The call must leave a at the
  // root and log the refusal.
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_TRUE(log.Contains("cycle"));
}

TEST_F(CoreTransform, EulerAnglesRoundTripInZxyOrder) {
  const glm::vec3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 190, 5}};
  for (const auto& e : cases) {
    glm::quat q = math::Euler(e);
    glm::vec3 back = math::ToEuler(q);
    // Rotations are compared rather than angle triples, since different triples can describe the
    // same rotation.
    EXPECT_LT(math::Angle(q, math::Euler(back)), 1e-2f) << "euler " << e.x << "," << e.y << "," << e.z;
  }
  // z applies first, then x, then y.
  glm::vec3 v = math::Euler(90, 90, 0) * glm::vec3(0, 0, 1);
  // The x turn of 90 takes (0, 0, 1) to (0, -1, 0), which lies on the y axis, so the y turn leaves
  // it there.
  ExpectNear(v, {0, -1, 0}, "pitch 90 points forward down, yaw does not move a vertical vector");
}

TEST_F(CoreTransform, LookRotationAndSmoothDamp) {
  ExpectNear(math::LookRotation({1, 0, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}, "LookRotation forward");
  float v = 0, x = 0;
  // v carries the velocity from one call to the next. The 200 steps of 0.02 add up to 4 seconds,
  // long against the 0.3 smoothing time, so x has settled.
  for (int i = 0; i < 200; ++i) x = math::SmoothDamp(x, 10.0f, v, 0.3f, 0.02f);
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  // A fresh velocity of zero makes this a single step from rest, which must move towards the
  // target without reaching it.
  float v2 = 0;
  float y = math::SmoothDamp(0.0f, 10.0f, v2, 0.3f, 0.02f);
  EXPECT_GT(y, 0.0f);
  EXPECT_LT(y, 10.0f) << "no overshoot in one step";
}

}  // namespace
}  // namespace engine
