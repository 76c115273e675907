// Bodies: gravity, landing, kinematic moves, forces and impulses, constraints, Transform sync.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include "tests/engine/physics2d/Physics2dTestFixture.h"

namespace engine::testing {
namespace {

/// Height after n steps of Box2D's semi-implicit Euler under gravity g from rest.
float FreeFallY(float y0, int n, float g = -9.81f, float dt = 0.02f) {
  // Velocity is updated before position, so step k moves the body by g * dt^2 * k, and the sum 1 +
  // 2 + ... + n gives n(n + 1) / 2. Ten steps from y = 5 make 55 * 0.0004 * 9.81 = 0.216, so y =
  // 4.784; the continuous formula would give a fall of only 0.196 and miss the 1e-4 tolerance.
  return y0 + g * dt * dt * static_cast<float>(n * (n + 1)) / 2.0f;
}

TEST_F(Physics2dTest, FallingBallFollowsGravityThenRestsOnTheGround) {
  StaticBox("Ground", {0, 0}, {10, 1});  // top face at y = 0.5
  GameObject& ball = Ball("Ball", {0, 5});
  auto& rb = *ball.GetComponent<Rigidbody2D>();

  Steps(10);
  EXPECT_NEAR(rb.position().y, FreeFallY(5, 10), 1e-4f) << "free fall should be one world step per fixed step";
  EXPECT_NEAR(rb.velocity().y, -9.81f * 0.2f, 1e-4f);
  EXPECT_FLOAT_EQ(ball.transform().position().y, rb.position().y) << "the Transform should follow the body";

  // The ball's centre has 4 units to fall, which takes about 0.9 s or 45 steps. The remaining
  // steps, out of 150 in all, let it settle before the resting checks.
  Steps(140);
  EXPECT_NEAR(rb.position().y, 1.0f, 0.02f) << "the ball (radius 0.5) should rest on the top face at 0.5";
  EXPECT_NEAR(rb.position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(rb.velocity().y, 0.0f, 0.05f);
}

TEST_F(Physics2dTest, StepsFollowScaledFixedTime) {
  GameObject& ball = Ball("Ball", {0, 5});
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  // 0.1 s holds five fixed steps of 0.02 s, so the expected drop is 15 * 0.0004 * 9.81 = 0.059. A
  // world stepped once per frame would give a different height.
  Frames(1, 0.1);  // five fixed steps in one frame
  EXPECT_NEAR(rb.position().y, FreeFallY(5, 5), 1e-4f);

  Time::SetTimeScale(0);
  Frames(10, 0.02);
  EXPECT_NEAR(rb.position().y, FreeFallY(5, 5), 1e-6f) << "no fixed steps run while time is paused";
}

TEST_F(Physics2dTest, GravityScaleAndWorldGravity) {
  Physics2D::SetGravity({2.0f, 0.0f});
  GameObject& ball = Ball("Ball", {0, 0});
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  // World gravity 2 times scale 0.5 gives an acceleration of 1 along x. Ten steps then move the
  // ball 55 * 0.0004 = 0.022, the 55 being 1 + 2 + ... + 10 as in FreeFallY.
  rb.SetGravityScale(0.5f);
  Steps(10);
  EXPECT_NEAR(rb.position().x, 1.0f * 0.02f * 0.02f * 55.0f, 1e-5f);
  EXPECT_NEAR(rb.position().y, 0.0f, 1e-6f);
}

TEST_F(Physics2dTest, KinematicMovePositionLandsExactlyAndPushesDynamicBodies) {
  // With gravity off, contact with the pusher is the one thing that can move the crate.
  Physics2D::SetGravity({0, 0});
  GameObject& pusher = GameObject::Create("Pusher");
  auto& kin = pusher.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
  pusher.AddComponent<BoxCollider2D>(glm::vec2(1, 1));
  GameObject& crate = GameObject::Create("Crate");
  crate.transform().SetPosition({2.0f, 0, 0});
  auto& crateBody = crate.AddComponent<Rigidbody2D>();
  crate.AddComponent<BoxCollider2D>(glm::vec2(1, 1));

  kin.MovePosition({0.3f, 0.0f});
  Steps(1);
  EXPECT_NEAR(kin.position().x, 0.3f, 1e-5f);
  EXPECT_NEAR(pusher.transform().position().x, 0.3f, 1e-5f);
  EXPECT_NEAR(glm::length(kin.velocity()), 0.0f, 1e-6f) << "MovePosition must not leave a velocity behind";

  // Step 1 was taken above, so the loop starts at 2 and ends at 0.3 * 20 = 6. The facing sides
  // start 1 unit apart (0.5 and 1.5), so the pusher reaches the crate during the fourth move. Each
  // target needs its own step before the next is set.
  for (int i = 2; i <= 20; ++i) {
    kin.MovePosition({0.3f * static_cast<float>(i), 0.0f});
    Steps(1);
  }
  EXPECT_NEAR(kin.position().x, 6.0f, 1e-4f);
  // Two unit boxes side by side have centres 1 apart, which puts the crate at 7 or beyond; 0.9
  // leaves room for a slight overlap in the solver.
  EXPECT_GT(crateBody.position().x, 6.0f + 0.9f) << "the crate in the path should have been pushed ahead";

  kin.MoveRotation(90.0f);
  Steps(1);
  EXPECT_NEAR(kin.rotation(), 90.0f, 1e-3f);
  EXPECT_NEAR(pusher.transform().eulerAngles().z, 90.0f, 1e-2f);
}

// velocityBeforeStep is read straight after AddForce and velocityAfterStep one step later. The
// pair tells the modes apart: an impulse changes velocity at once, a force only when the world
// steps.
struct PushCase {
  const char* name;
  ForceMode2D mode;
  float mass;
  glm::vec2 force;
  glm::vec2 velocityBeforeStep;
  glm::vec2 velocityAfterStep;
};

TEST_F(Physics2dTest, ForcesAndImpulsesChangeVelocityByMass) {
  // An impulse adds impulse / mass: 4 / 2 = 2, and for the heavy ball (4, -8) / 8 = (0.5, -1). A
  // force adds force / mass * dt: 100 / 2 * 0.02 = 1.
  const PushCase cases[] = {
      {"impulse", ForceMode2D::Impulse, 2.0f, {4, 0}, {2, 0}, {2, 0}},
      {"impulse heavy", ForceMode2D::Impulse, 8.0f, {4, -8}, {0.5f, -1}, {0.5f, -1}},
      {"force over one step", ForceMode2D::Force, 2.0f, {100, 0}, {0, 0}, {1, 0}},
  };
  Physics2D::SetGravity({0, 0});
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& ball = Ball(c.name, {0, 0});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    // The mass has to be set before the push, because an impulse is turned into velocity inside
    // AddForce.
    rb.SetMass(c.mass);
    rb.AddForce(c.force, c.mode);
    EXPECT_NEAR(rb.velocity().x, c.velocityBeforeStep.x, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, c.velocityBeforeStep.y, 1e-5f);
    Steps(1);
    EXPECT_NEAR(rb.velocity().x, c.velocityAfterStep.x, 1e-4f) << "a force acts for one step only";
    EXPECT_NEAR(rb.velocity().y, c.velocityAfterStep.y, 1e-4f);
    // Each case starts its ball at the origin, so the previous one must be gone at once or the two
    // would overlap and push each other.
    Object::DestroyImmediate(ball);
  }
}

TEST_F(Physics2dTest, TorqueAndOffCentreImpulseTurnTheBodyUnlessRotationIsFrozen) {
  Physics2D::SetGravity({0, 0});
  GameObject& free = GameObject::Create("Free");
  auto& spin = free.AddComponent<Rigidbody2D>();
  free.AddComponent<BoxCollider2D>(glm::vec2(1, 1));
  // The lever arm is (0, 0.5) from the centre, so the angular impulse is 0 * 0 - 0.5 * 1 = -0.5,
  // and negative means clockwise. The linear part is the same as for a central push: 1 / mass 1 =
  // 1.
  spin.AddForceAtPosition({1, 0}, {0, 0.5f}, ForceMode2D::Impulse);  // push right at the top edge
  EXPECT_NEAR(spin.velocity().x, 1.0f, 1e-5f);
  EXPECT_LT(spin.angularVelocity(), -1.0f) << "a push above the centre should turn it clockwise";

  GameObject& frozen = GameObject::Create("Frozen");
  frozen.transform().SetPosition({5, 0, 0});
  auto& still = frozen.AddComponent<Rigidbody2D>();
  frozen.AddComponent<BoxCollider2D>(glm::vec2(1, 1));
  still.SetFreezeRotation(true);
  still.AddTorque(5.0f, ForceMode2D::Impulse);
  Steps(5);
  EXPECT_FLOAT_EQ(still.angularVelocity(), 0.0f);
  EXPECT_FLOAT_EQ(still.rotation(), 0.0f);
  EXPECT_FLOAT_EQ(still.mass(), 1.0f) << "freezing rotation must not reset the chosen mass";
  // The freeze covers rotation alone, so a linear impulse must still give the full 1 / 1 = 1
  // unit/s.
  still.AddForce({1, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(still.velocity().x, 1.0f, 1e-5f);
}

TEST_F(Physics2dTest, FrozenPositionAxisStaysPut) {
  GameObject& ball = Ball("Ball", {1, 5});
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  rb.SetConstraints(RigidbodyConstraints2D::FreezePositionY);
  rb.SetVelocity({3, 0});
  Steps(10);
  EXPECT_FLOAT_EQ(rb.position().y, 5.0f) << "gravity must not move a body frozen in y";
  EXPECT_NEAR(rb.position().x, 1.0f + 3.0f * 0.2f, 1e-4f);
}

TEST_F(Physics2dTest, TransformMovedByCodeTeleportsTheBody) {
  GameObject& ball = Ball("Ball", {0, 0});
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  // Without gravity the step below adds no motion of its own, so the body must end up exactly
  // where the Transform was put.
  rb.SetGravityScale(0);
  ball.transform().SetPosition({4, 3, 7});
  ball.transform().SetEulerAngles({0, 0, 30});
  Steps(1);
  EXPECT_NEAR(rb.position().x, 4.0f, 1e-5f);
  EXPECT_NEAR(rb.position().y, 3.0f, 1e-5f);
  EXPECT_NEAR(rb.rotation(), 30.0f, 1e-3f);
  EXPECT_FLOAT_EQ(ball.transform().position().z, 7.0f) << "z is not the body's business";

  // This is the other direction, from body to Transform, and it is checked without a step in
  // between.
  rb.SetPosition({-2, 1});
  EXPECT_NEAR(ball.transform().position().x, -2.0f, 1e-5f) << "SetPosition moves the Transform at once";
}

TEST_F(Physics2dTest, MisuseIsRefusedWithOneLogLine) {
  GameObject& ball = Ball("Ball", {0, 0});
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  {
    // The inner block ends this capture before the second one starts, so each looks at its own
    // part of the log.
    LogCapture capture;
    rb.SetMass(0);
    EXPECT_TRUE(capture.Contains("Rigidbody2D::SetMass")) << "a zero mass should be refused with a warning";
  }
  EXPECT_FLOAT_EQ(rb.mass(), 1.0f);
  // Deactivating the object takes its body out of the world. Both AddForce calls below are
  // therefore refused, yet only the first may log.
  ball.SetActive(false);
  LogCapture capture;
  rb.AddForce({1, 0});
  rb.AddForce({1, 0});
  EXPECT_TRUE(capture.Contains("not in the physics world"));
  EXPECT_EQ(capture.Count("not in the physics world"), 1) << "the warning should come once per body";
}

}  // namespace
}  // namespace engine::testing
