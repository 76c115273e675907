// Joints: a rope of linked bodies holding a weight, hinge motor and limits, spring sag, welds.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics2d/DistanceJoint2D.h"
#include "engine/physics2d/FixedJoint2D.h"
#include "engine/physics2d/HingeJoint2D.h"
#include "engine/physics2d/SpringJoint2D.h"

#include "tests/engine/physics2d/Physics2dTestFixture.h"

namespace engine::testing {
namespace {

enum class RopeJoint { Hinge, Distance };

struct RopeCase {
  const char* name;
  RopeJoint joint;
};

// Runs the same rope tests with either joint type. BuildRope must be called first in each test,
// since links_ is empty until then and Weight() would read past its end.
class Physics2dRopeTest : public Physics2dTest, public ::testing::WithParamInterface<RopeCase> {
 protected:
  static constexpr int kLinks = 6;
  static constexpr float kSpacing = 0.5f;
  const glm::vec2 anchor_{0, 10};

  /// Links laid out horizontally from the anchor; the last one is the weight. Each link is
  /// joined at the centre of the one before (or the anchor point for the first).
  void BuildRope() {
    // Null for the first link, which ties its joint to the world instead of to another body.
    Rigidbody2D* previous = nullptr;
    for (int i = 0; i < kLinks; ++i) {
      const bool weight = i == kLinks - 1;
      GameObject& link = GameObject::Create(weight ? "Weight" : "Link" + std::to_string(i));
      // The first link sits at x = 0.5 and the weight at x = 3, so neighbours start exactly
      // kSpacing apart and no joint is stretched at the start.
      link.transform().SetPosition({anchor_.x + kSpacing * static_cast<float>(i + 1), anchor_.y, 0});
      auto& rb = link.AddComponent<Rigidbody2D>();
      rb.SetMass(weight ? 2.0f : 0.5f);
      rb.SetDrag(1.0f);
      link.AddComponent<CircleCollider2D>(weight ? 0.2f : 0.1f);
      if (GetParam().joint == RopeJoint::Hinge) {
        auto& hinge = link.AddComponent<HingeJoint2D>();
        // The anchor is local to the link. For the first link it lands on 0.5 - 0.5 = 0, which is
        // anchor_ itself, so no connected anchor has to be given as it is for the rod.
        hinge.SetAnchor({-kSpacing, 0});  // the pivot sits on the previous link's centre
        hinge.SetConnectedBody(previous);
      } else {
        auto& rod = link.AddComponent<DistanceJoint2D>();
        rod.SetConnectedBody(previous);
        // Only the first rod needs this, because without a connected body its far end is a point
        // in the world.
        if (!previous) rod.SetConnectedAnchor(anchor_);
      }
      // Handles are kept because a test destroys a link while the list still holds it.
      links_.emplace_back(&link);
      previous = &rb;
    }
  }

  GameObject& Weight() { return *links_.back().Get(); }
  std::vector<Handle<GameObject>> links_;
};

TEST_P(Physics2dRopeTest, ChainHoldsTheWeightBelowItsAnchor) {
  BuildRope();
  EXPECT_EQ(Physics2D::JointCount(), kLinks);
  Steps(500);  // 10 s: the swing dies out under the drag
  glm::vec2 w(Weight().transform().position());
  // Six joints of 0.5 make 3 units, so the weight should come to rest near (0, 7).
  const float length = kSpacing * kLinks;
  EXPECT_NEAR(glm::length(w - anchor_), length, 0.05f) << "the joints should keep the rope's length";
  EXPECT_NEAR(w.x, anchor_.x, 0.15f) << "the weight should hang straight below the anchor";
  EXPECT_NEAR(w.y, anchor_.y - length, 0.05f);
}

TEST_P(Physics2dRopeTest, DeactivatedLinkDropsTheRestAndRejoinsWhenBack) {
  BuildRope();
  Steps(50);
  links_[0]->SetActive(false);
  // Link 0 takes part in two joints, the one to the anchor and the one owned by link 1, so 6 - 2 =
  // 4 remain. The other five links stay joined to each other and fall as one piece.
  EXPECT_EQ(Physics2D::JointCount(), kLinks - 2) << "the link's own joint and the next link's joint to it go";
  Steps(50);
  // The limit is 10 - 3 - 2 = 5, two units lower than an intact rope can hang.
  EXPECT_LT(Weight().transform().position().y, anchor_.y - kSpacing * kLinks - 2.0f) << "the cut rope should fall";

  links_[0]->SetActive(true);
  Steps(1);
  EXPECT_EQ(Physics2D::JointCount(), kLinks) << "joints come back once both bodies are in the world";
  // A link in the middle also takes two joints with it: its own to link 1 and link 3's joint to
  // it. The steps after this run the world with those joints gone.
  Object::DestroyImmediate(*links_[2].Get());
  EXPECT_EQ(Physics2D::JointCount(), kLinks - 2);
  Steps(5);
}

INSTANTIATE_TEST_SUITE_P(Joints, Physics2dRopeTest,
                         ::testing::Values(RopeCase{"Hinge", RopeJoint::Hinge},
                                           RopeCase{"Distance", RopeJoint::Distance}),
                         [](const ::testing::TestParamInfo<RopeCase>& info) { return std::string(info.param.name); });

TEST_F(Physics2dTest, HingeMotorTurnsUntilTheLimit) {
  Physics2D::SetGravity({0, 0});
  GameObject& wheel = GameObject::Create("Wheel");
  auto& rb = wheel.AddComponent<Rigidbody2D>();
  wheel.AddComponent<BoxCollider2D>(glm::vec2(2, 0.2f));
  auto& hinge = wheel.AddComponent<HingeJoint2D>();  // pinned to the world at its centre
  hinge.SetMotor(JointMotor2D{90.0f, 1000.0f});
  hinge.SetUseMotor(true);
  Steps(50);
  EXPECT_NEAR(rb.rotation(), 90.0f, 2.0f) << "one second at 90 degrees per second";
  EXPECT_NEAR(hinge.jointAngle(), rb.rotation(), 0.5f);
  EXPECT_NEAR(glm::length(rb.position()), 0.0f, 1e-3f) << "the pin holds the centre";

  // The limits go on while the wheel is at about 90 degrees, inside the range. The last 30 degrees
  // take about 17 steps; without the limit, 100 steps would carry it on to about 270.
  hinge.SetLimits(JointAngleLimits2D{0.0f, 120.0f});
  hinge.SetUseLimits(true);
  Steps(100);
  EXPECT_NEAR(rb.rotation(), 120.0f, 1.0f) << "the motor should stop at the upper limit";
}

TEST_F(Physics2dTest, SpringSagsByGravityOverStiffness) {
  GameObject& bob = GameObject::Create("Bob");
  bob.transform().SetPosition({0, 4, 0});
  auto& rb = bob.AddComponent<Rigidbody2D>();
  bob.AddComponent<CircleCollider2D>(0.2f);
  auto& spring = bob.AddComponent<SpringJoint2D>();
  // The bob starts at rest length, 1 below this point, so what is left after settling is the sag
  // alone.
  spring.SetConnectedAnchor({0, 5});
  spring.SetDistance(1.0f);
  spring.SetFrequency(2.0f);
  // A ratio of 1 is critical damping: the bob settles without swinging about its rest point, well
  // within the 5 s of steps.
  spring.SetDampingRatio(1.0f);
  Steps(250);
  // Stiffness is mass * omega^2, so the mass cancels out of the sag. At 2 Hz omega is 12.57, and
  // 9.81 / 157.9 = 0.062, which puts the bob at about y = 3.938.
  const float omega = 2.0f * 3.14159265f * 2.0f;
  const float sag = 9.81f / (omega * omega);
  EXPECT_NEAR(rb.position().y, 4.0f - sag, 0.01f) << "rest length 1 below the anchor, plus g / omega^2";
}

TEST_F(Physics2dTest, FixedJointWeldsBodiesTogether) {
  GameObject& beam = GameObject::Create("Beam");
  // The beam gets an explicit static Rigidbody2D, since the joint needs a body to connect to and a
  // lone collider has no Rigidbody2D to pass.
  auto& beamBody = beam.AddComponent<Rigidbody2D>(RigidbodyType2D::Static);
  beam.AddComponent<BoxCollider2D>(glm::vec2(1, 1));
  GameObject& sign = GameObject::Create("Sign");
  sign.transform().SetPosition({2, 0, 0});
  auto& signBody = sign.AddComponent<Rigidbody2D>();
  sign.AddComponent<BoxCollider2D>(glm::vec2(1, 1));
  sign.AddComponent<FixedJoint2D>().SetConnectedBody(&beamBody);
  // The boxes are 1 unit apart, so no contact helps to carry the sign. Without the weld it would
  // fall about 5 units in these 50 steps.
  Steps(50);
  EXPECT_NEAR(signBody.position().x, 2.0f, 0.02f);
  EXPECT_NEAR(signBody.position().y, 0.0f, 0.02f) << "the weld must hold the sign up against gravity";
  EXPECT_NEAR(signBody.rotation(), 0.0f, 0.5f);
}

}  // namespace
}  // namespace engine::testing
