// Contacts: enter/stay/exit order, triggers, layer ignores, destruction inside callbacks, deactivation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/physics2d/Physics2dTestFixture.h"

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(Physics2dTest, CollisionEnterStayExitComeInOrderOnBothObjects) {
  GameObject& ground = StaticBox("Ground", {0, 0}, {10, 1});
  GameObject& ball = Ball("Ball", {0, 2});
  auto& ballRec = Record(ball);
  Record(ground);

  // The ball's underside has 1 unit to fall, from 1.5 to 0.5, which takes about 23 steps. That
  // leaves over 30 steps of resting contact for the Stay counts.
  Steps(60);
  ASSERT_EQ(Transitions("Ball"), (Lines{"Ball enter Ground"}));
  ASSERT_EQ(Transitions("Ground"), (Lines{"Ground enter Ball"}));
  EXPECT_GT(CountLines("Ball stay Ground"), 10) << "Stay should come once per step while resting";
  // The order of the two sides within a step is not fixed, so the totals are compared instead of
  // the sequence of lines.
  EXPECT_EQ(CountLines("Ball stay Ground"), CountLines("Ground stay Ball"));
  EXPECT_NEAR(ballRec.lastNormal.y, 1.0f, 1e-3f) << "the ball's normal points from the ground into the ball";
  EXPECT_GE(ballRec.lastContactCount, 1);
  EXPECT_TRUE(ball.GetComponent<Collider2D>()->IsTouching(*ground.GetComponent<Collider2D>()));

  // The jump lifts the ball far off the ground, and the contact is found to have ended when the
  // world steps again. Two steps also give a wrong late Stay the chance to appear.
  ball.GetComponent<Rigidbody2D>()->SetPosition({0, 20});
  Steps(2);
  EXPECT_EQ(Transitions("Ball"), (Lines{"Ball enter Ground", "Ball exit Ground"}));
  EXPECT_EQ(Transitions("Ground"), (Lines{"Ground enter Ball", "Ground exit Ball"}));
  EXPECT_EQ(ballRec.lastContactCount, 0) << "Exit carries no contact points";
  // Transitions drops the stay lines, so it could not show a Stay after the exit. LastOf searches
  // the whole log from the back and does.
  EXPECT_EQ(LastOf("Ball"), "Ball exit Ground") << "no Stay may follow the exit";
  EXPECT_EQ(LastOf("Ground"), "Ground exit Ball");
  EXPECT_FALSE(ball.GetComponent<Collider2D>()->IsTouching(*ground.GetComponent<Collider2D>()));
}

TEST_F(Physics2dTest, EnterReportsTheImpactVelocityOfTheOtherBody) {
  StaticBox("Ground", {0, 0}, {10, 1});
  GameObject& ball = Ball("Ball", {0, 3});
  auto& rec = Record(ball);
  Steps(60);
  // 2 units of fall: about sqrt(2 g h) = 6.3 units/s; the ground, seen from the ball, comes up.
  ASSERT_EQ(CountLines("Ball enter Ground"), 1);
  // The ground is at rest and the ball moves at about -6.3, so other minus own is 0 - (-6.3) =
  // +6.3. One step changes the speed by 0.196, and the 0.5 tolerance covers touching a step
  // earlier or later.
  EXPECT_NEAR(rec.enterRelativeVelocity.y, 6.3f, 0.5f) << "other minus own velocity, at first touch";
  EXPECT_NEAR(rec.enterRelativeVelocity.x, 0.0f, 1e-4f);
  // The recorder overwrites lastRelativeVelocity on Stay as well, while enterRelativeVelocity is
  // written on Enter alone and keeps the impact value.
  EXPECT_NEAR(rec.lastRelativeVelocity.y, 0.0f, 1e-6f) << "Stay reports no relative velocity";
}

TEST_F(Physics2dTest, TriggerReportsOverlapAndLetsBodiesThrough) {
  GameObject& zone = StaticBox("Zone", {0, 0}, {4, 1});
  zone.GetComponent<Collider2D>()->SetIsTrigger(true);
  GameObject& ball = Ball("Ball", {0, 2}, 0.25f);
  Record(zone);
  Record(ball);

  Steps(60);  // about 17 units of fall: well through the zone
  // Sixty steps of free fall cover 1830 * 0.0004 * 9.81 = 7.2 units, so an unhindered ball ends
  // near y = -5.2. A ball stopped by the zone would rest at 0.75, on its top face.
  EXPECT_LT(ball.transform().position().y, -1.0f) << "a trigger must not stop the ball";
  EXPECT_EQ(Transitions("Zone"), (Lines{"Zone trigger-enter Ball", "Zone trigger-exit Ball"}))
      << "triggers send OnTrigger* to both sides and no collision callbacks";
  EXPECT_EQ(Transitions("Ball"), (Lines{"Ball trigger-enter Zone", "Ball trigger-exit Zone"}));
  EXPECT_GT(CountLines("Zone trigger-stay Ball"), 0);
}

// Both flags false means the pair is ignored only after the ball has come to rest. The two flags
// are not set together in the cases below.
struct LayerCase {
  const char* name;
  bool ignoreBeforeDrop;
  bool moveBallToIgnoredLayerWhileResting;
};

class Physics2dLayerTest : public Physics2dTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(Physics2dLayerTest, IgnoredLayerPairsDoNotTouch) {
  const LayerCase& c = GetParam();
  constexpr int kBallLayer = 8;
  constexpr int kGroundLayer = 9;
  StaticBox("Ground", {0, 0}, {10, 1}, kGroundLayer);
  // In the layer-change case the ball starts on layer 0, which is not ignored, so that it can land
  // before being moved to kBallLayer.
  GameObject& ball = Ball("Ball", {0, 2}, 0.5f, c.moveBallToIgnoredLayerWhileResting ? 0 : kBallLayer);
  Record(ball);
  if (c.ignoreBeforeDrop) Physics2D::IgnoreLayerCollision(kBallLayer, kGroundLayer);
  // The pair is asked for in the opposite order to the one it was set in, which is what shows the
  // symmetry.
  EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(kGroundLayer, kBallLayer), c.ignoreBeforeDrop)
      << "the matrix is symmetric";
  // Forty steps must serve both outcomes. A ball falling through drops 820 * 0.0004 * 9.81 = 3.2
  // units to y = -1.2, just past the -1 limit below, and a landing ball touches down at about step
  // 23 and has the rest to settle.
  Steps(40);
  if (c.ignoreBeforeDrop) {
    EXPECT_LT(ball.transform().position().y, -1.0f) << "the ball should fall through an ignored layer";
    EXPECT_TRUE(log_.empty());
    return;
  }
  ASSERT_NEAR(ball.transform().position().y, 1.0f, 0.02f) << "the ball should rest on the ground first";
  if (c.moveBallToIgnoredLayerWhileResting) {
    // The pair is ignored while the ball is still on layer 0, so this line alone changes nothing
    // for the contact; the SetLayer call after it is what must end it.
    Physics2D::IgnoreLayerCollision(kBallLayer, kGroundLayer);
    ball.SetLayer(kBallLayer);
  } else {
    Physics2D::IgnoreLayerCollision(kBallLayer, kGroundLayer);
  }
  Steps(40);
  EXPECT_LT(ball.transform().position().y, -1.0f) << "ignoring the pair must end the resting contact";
  EXPECT_EQ(Transitions("Ball"), (Lines{"Ball enter Ground", "Ball exit Ground"}));
}

// The generator turns each case name into part of the test name, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Physics2dLayerTest,
                         ::testing::Values(LayerCase{"IgnoredBeforeContact", true, false},
                                           LayerCase{"IgnoredWhileResting", false, false},
                                           LayerCase{"LayerChangedWhileResting", false, true}),
                         [](const ::testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.name); });

// Names the side whose OnCollisionEnter2D runs the destruction. The victim is chosen separately by
// destroyGround, so either side can destroy itself or the other.
enum class Killer { BallItself, Ground };

struct DestroyCase {
  const char* name;
  Killer who;
  bool immediate;
  bool destroyGround;  // the victim: the ground instead of the ball
};

class Physics2dDestroyInCallbackTest : public Physics2dTest, public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(Physics2dDestroyInCallbackTest, DestroyingInsideEnterIsSafeAndKeepsCallbacksBalanced) {
  const DestroyCase& c = GetParam();
  GameObject& ground = StaticBox("Ground", {0, 0}, {10, 1});
  GameObject& ball = Ball("Ball", {0, 2});
  auto& ballRec = Record(ball);
  auto& groundRec = Record(ground);
  Handle<GameObject> ballHandle(ball);
  Handle<GameObject> groundHandle(ground);
  GameObject& victim = c.destroyGround ? ground : ball;
  // The victim is reached through a handle, as a plain reference would dangle once the object is
  // destroyed. The callback captures the handle by value and checks it, so a further Enter after
  // the destruction does nothing.
  Handle<GameObject> victimHandle(victim);
  auto kill = [victimHandle, immediate = c.immediate](Physics2dContactRecorder&, const Collision2D&) {
    if (GameObject* v = victimHandle.Get()) {
      if (immediate) {
        Object::DestroyImmediate(*v);
      } else {
        Object::Destroy(*v);
      }
    }
  };
  (c.who == Killer::BallItself ? ballRec : groundRec).onEnter = kill;
  // The ground counts as well, because a collider without a Rigidbody2D gets a static body of its
  // own. The count goes from 2 to 1.
  const int bodiesBefore = Physics2D::BodyCount();

  Steps(60);
  EXPECT_FALSE(victimHandle.IsAlive());
  EXPECT_EQ(Physics2D::BodyCount(), bodiesBefore - 1) << "the victim's body must have left the world";
  // The survivor is the object that was not the victim. It is fetched through its handle, so a
  // wrongly destroyed survivor gives null and stops the test instead of being read.
  GameObject* survivor = c.destroyGround ? ballHandle.Get() : groundHandle.Get();
  ASSERT_NE(survivor, nullptr);
  const std::string s(survivor->name());
  const std::string v(c.destroyGround ? "Ground" : "Ball");
  // With an immediate destroy, the survivor may or may not have heard Enter before the victim
  // died, depending on which side was called first. Only the balance is fixed: 0 and 0, or 1 and
  // 1.
  EXPECT_EQ(CountLines(s + " enter " + v), CountLines(s + " exit " + v))
      << "the survivor hears Exit exactly when it heard Enter";
  EXPECT_EQ(CountLines(s + " stay " + v), 0);
  if (!c.immediate) {
    EXPECT_EQ(CountLines(s + " enter " + v), 1) << "a deferred destroy lets the step's callbacks finish";
  }
  if (c.destroyGround) {
    // Even if the landing stopped the ball at y = 1, the 37 or so steps left give a fall of about
    // 2.8 units, to below -1.
    EXPECT_LT(ball.transform().position().y, -1.0f) << "the ball falls once the ground is gone";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Physics2dDestroyInCallbackTest,
    ::testing::Values(DestroyCase{"BallDestroysItselfImmediately", Killer::BallItself, true, false},
                      DestroyCase{"BallDestroysItselfDeferred", Killer::BallItself, false, false},
                      DestroyCase{"GroundDestroysBallImmediately", Killer::Ground, true, false},
                      DestroyCase{"BallDestroysGroundImmediately", Killer::BallItself, true, true},
                      DestroyCase{"GroundDestroysItselfDeferred", Killer::Ground, false, true}),
    [](const ::testing::TestParamInfo<DestroyCase>& info) { return std::string(info.param.name); });

TEST_F(Physics2dTest, DeactivatedGroundLeavesTheWorldAndComesBack) {
  GameObject& ground = StaticBox("Ground", {0, 0}, {10, 1});
  GameObject& ball = Ball("Ball", {0, 2});
  Record(ball);
  Steps(100);  // long enough for the resting ball to fall asleep
  ASSERT_EQ(Physics2D::BodyCount(), 2);
  // This is a precondition: if the ball were still awake, the fall checked later would not show
  // that removing the ground wakes it.
  ASSERT_FALSE(ball.GetComponent<Rigidbody2D>()->IsAwake());

  ground.SetActive(false);
  EXPECT_EQ(Physics2D::BodyCount(), 1);
  EXPECT_EQ(Transitions("Ball"), (Lines{"Ball enter Ground", "Ball exit Ground"}))
      << "the exit comes inside SetActive(false), while the ground still exists";
  // The ray starts inside the ground box and below the ball, whose underside is at 0.5, so the
  // ball cannot be hit. By the time the same ray is repeated at the end, the ball has fallen below
  // the ray's end at y = -0.8.
  EXPECT_FALSE(Physics2D::Raycast({0, 0.2f}, {0, -1}, 1.0f)) << "queries must not see an inactive collider";
  Steps(40);
  EXPECT_LT(ball.transform().position().y, -2.0f) << "a sleeping ball must wake and fall once the ground is gone";

  ground.SetActive(true);
  EXPECT_EQ(Physics2D::BodyCount(), 2);
  EXPECT_TRUE(Physics2D::Raycast({0, 0.2f}, {0, -1}, 1.0f));
}

TEST_F(Physics2dTest, DeactivatedBodyHoldsStillAndResumesWithItsVelocity) {
  GameObject& ball = Ball("Ball", {0, 0});
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  rb.SetGravityScale(0);
  rb.SetVelocity({1, 0});
  Steps(5);
  ball.SetActive(false);
  EXPECT_FALSE(rb.IsInWorld());
  EXPECT_EQ(Physics2D::BodyCount(), 0);
  // Taken after deactivation, so it is the position the body left the world with: five steps at 1
  // unit/s, about x = 0.1.
  const float x = ball.transform().position().x;
  Steps(10);
  EXPECT_FLOAT_EQ(ball.transform().position().x, x);

  ball.SetActive(true);
  EXPECT_TRUE(rb.IsInWorld());
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);
  Steps(5);
  // Five more steps at the kept velocity add 5 * 0.02 * 1 = 0.1. The ten steps spent inactive must
  // not be caught up.
  EXPECT_NEAR(ball.transform().position().x, x + 0.1f, 1e-4f);
}

TEST_F(Physics2dTest, ColliderAddedBeforeTheBodyMovesOntoIt) {
  GameObject& crate = GameObject::Create("Crate");
  crate.transform().SetPosition({0, 5, 0});
  crate.AddComponent<BoxCollider2D>(glm::vec2(1, 1));
  EXPECT_EQ(Physics2D::BodyCount(), 1) << "alone, the collider is a static body";
  auto& rb = crate.AddComponent<Rigidbody2D>();
  EXPECT_EQ(Physics2D::BodyCount(), 1) << "the static body gives way to the Rigidbody2D";
  EXPECT_EQ(crate.GetComponent<Collider2D>()->attachedRigidbody(), &rb);
  Steps(10);
  EXPECT_LT(crate.transform().position().y, 5.0f);

  // Only the component is switched off; the object stays active, so its collider still needs a
  // body. BodyCount is 1 at every stage of this test, which is why attachedRigidbody is checked to
  // tell whose body it is.
  rb.SetEnabled(false);
  EXPECT_EQ(Physics2D::BodyCount(), 1) << "without its body the collider falls back to a static one";
  EXPECT_EQ(crate.GetComponent<Collider2D>()->attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace engine::testing
