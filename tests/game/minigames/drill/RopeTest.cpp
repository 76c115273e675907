// The drill rope: over-stretch pull-back and warnings, straightening, rest length, the nearest
// point, gradient blending, and the upgrade pulse with its particle run.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"

#include "game/minigames/drill/RopePhysics.h"
#include "game/minigames/drill/SnakeGlowPulse.h"

#include "tests/game/minigames/drill/DrillTestFixture.h"

namespace game {
namespace {

using engine::Color;
using engine::Gradient;

// Steps the rope by hand at 0.02 s and compares its points, the machine's position and the line's
// colours with values worked out from the geometry. The fixture links a rope, its line renderer, a
// marker object and a machine; Hang places the machine and lays the rope out again. Alignment, the
// nearest point and gradient blending are also called on their own. The pulse test runs whole
// frames instead, because the pulse, its glow line and its pooled particle advance with time.
Gradient TwoKeys(Color a, Color b) { return Gradient({{a, 0.0f}, {b, 1.0f}}, {{a.a, 0.0f}, {b.a, 1.0f}}); }

// The anchor is at the origin, so a machine at (0, -y) is y units away from it.
class DrillRope : public testing::DrillTest {
 protected:
  void SetUp() override {
    DrillTest::SetUp();
    config_ = std::make_shared<RopeConfig_SO>();
    // Twenty points make 19 gaps, which is where the divisor 19 in the expected values comes from.
    config_->Settings.segments = 20;
    config_->Settings.maxRopeLength = 5.0f;
    config_->Settings.stretchLimit = 0.2f;
    config_->Settings.gravity = -9.81f;
    config_->Settings.iterations = 8;
    config_->Settings.damping = 0.98f;
    config_->Settings.attachmentOffset = {0.0f, 0.0f, 0.0f};
    engine::GameObject& anchor = engine::GameObject::CreateInactive("RopeAnchor");
    line_ = &anchor.AddComponent<engine::LineRenderer>();
    line_->SetColorGradient(TwoKeys(Color::White(), Color::White()));
    rope_ = &anchor.AddComponent<RopePhysics>();
    rope_->ropeConfig = config_;
    // Red against the white line makes the green channel a gauge: 1 is the normal colour, 0 the
    // full warning.
    rope_->ropeColor = TwoKeys(Color::Red(), Color::Red());
    marker_ = &engine::GameObject::Create("MaxLen", nullptr, false);
    rope_->maxLen = marker_;
    machine_ = &engine::GameObject::Create("Machine").transform();
    anchor.SetActive(true);
  }
  /// Rope made at rest with the machine at (0, -y), without running frames.
  void Hang(float y, float x = 0.0f) {
    machine_->SetPosition({x, -y, 0.0f});
    rope_->_attachedObject = machine_;
    rope_->Initialize();
  }
  std::shared_ptr<RopeConfig_SO> config_;
  engine::LineRenderer* line_ = nullptr;
  RopePhysics* rope_ = nullptr;
  engine::GameObject* marker_ = nullptr;
  engine::Transform* machine_ = nullptr;
};

struct StretchCase {
  const char* name;
  float distance;
  float pull;      // expected pull-back fraction
  bool warningOn;  // marker shown
};

class DrillRopeStretch : public DrillRope, public ::testing::WithParamInterface<StretchCase> {};

// The machine starts at rest 4 units down and is then moved past the limit of 5. At 5.5 the pull
// is 0.5 of the excess 0.5, so one step brings it back by 0.25 to 5.25; at 5.1 it is 0.1 of 0.1,
// which gives 5.09.
TEST_P(DrillRopeStretch, PullsTheMachineBackByTheOverStretchFraction) {
  const StretchCase c = GetParam();
  Hang(4.0f);
  machine_->SetPosition({0.0f, -c.distance, 0.0f});
  rope_->Step(0.02f);
  const float expected = c.distance - c.pull * (c.distance - 5.0f);
  EXPECT_NEAR(-machine_->position().y, expected, 1e-4f) << "pull-back fraction " << c.pull;
  EXPECT_TRUE(rope_->isStretched);
  EXPECT_EQ(marker_->activeSelf(), c.warningOn);
  const Color mid = line_->ColorAt(0.5f);
  // Capped at 1: a fraction of 0.5 gives full red, 0.1 gives 0.9. At 0.03 the line is already 0.27
  // red while the marker stays hidden.
  const float redness = std::min(1.0f, 9.0f * c.pull);
  EXPECT_NEAR(mid.g, 1.0f - redness, 1e-4f) << "the line turns to the warning colours by 9 × the fraction";
}

INSTANTIATE_TEST_SUITE_P(Distances, DrillRopeStretch,
                         ::testing::Values(StretchCase{"HalfWay", 5.5f, 0.5f, true},
                                           StretchCase{"Tenth", 5.1f, 0.1f, true},
                                           StretchCase{"FifteenHundredths", 5.15f, 0.15f, true},
                                           StretchCase{"BelowTheGlowThreshold", 5.03f, 0.03f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrillRope, BackWithinItsLengthTheMarkerHidesAndTheRestLengthEasesTowardTheShare) {
  Hang(5.5f);
  rope_->Step(0.02f);
  EXPECT_TRUE(marker_->activeSelf());
  // A distance of 3.8 gives a share of 3.8 / 19 = 0.2 for each gap, the target in the formula
  // below. One step closes 10 × 0.02 = 0.2 of the difference, and 200 steps make what remains
  // negligible.
  machine_->SetPosition({0.0f, -3.8f, 0.0f});
  const float before = rope_->segmentLength;
  rope_->Step(0.02f);
  EXPECT_FALSE(marker_->activeSelf());
  EXPECT_FALSE(rope_->isStretched);
  EXPECT_NEAR(rope_->segmentLength, before + (0.2f - before) * 0.2f, 1e-5f) << "10 per second of the gap, 0.02 s step";
  for (int i = 0; i < 200; ++i) rope_->Step(0.02f);
  EXPECT_NEAR(rope_->segmentLength, 3.8f / 19.0f, 1e-4f);
}

// Offsets of 3 and 4 make a distance of exactly 5, the full length, where the points must lie on
// the line; the level pose is 4 away, exactly 80 %, where straightening has no effect yet.
TEST_F(DrillRope, StraightensBetweenEightyAndAHundredPercentAndIsALineBeyond) {
  // Far beyond the maximum the rope is a straight line from the anchor to the machine.
  Hang(4.0f, 0.0f);
  for (int i = 0; i < 30; ++i) rope_->Step(0.02f);
  machine_->SetPosition({3.0f, -4.0f, 0.0f});  // 5 units away
  rope_->Step(0.02f);
  for (int i = 0; i < 20; ++i) {
    const glm::vec3 p = rope_->ropeSegments[static_cast<std::size_t>(i)].currentPos;
    const glm::vec3 onLine = machine_->position() * (static_cast<float>(i) / 19.0f);
    EXPECT_NEAR(glm::length(p - onLine), 0.0f, 1e-3f) << "point " << i;
  }
  // Below 80 % nothing straightens it: held level, the inner points sag under gravity.
  machine_->SetPosition({4.0f, 0.0f, 0.0f});
  for (int i = 0; i < 60; ++i) rope_->Step(0.02f);
  EXPECT_LT(rope_->ropeSegments[10].currentPos.y, -0.01f) << "a rope within 80 % of its length sags";
  EXPECT_NEAR(rope_->ropeSegments[19].currentPos.y, 0.0f, 1e-5f) << "the machine end stays pinned";
}

TEST_F(DrillRope, AlignMovesEveryPointTheGivenFractionTowardTheLine) {
  Hang(4.0f);
  for (auto& p : rope_->ropeSegments) p.currentPos = {1.0f, p.currentPos.y, 0.0f};
  const auto before = rope_->ropeSegments;
  rope_->AlignRopeSegments({0, 0, 0}, {0, -4, 0}, 0.5f);
  for (std::size_t i = 0; i < before.size(); ++i) {
    const glm::vec3 target{0.0f, -4.0f * static_cast<float>(i) / 19.0f, 0.0f};
    EXPECT_NEAR(glm::length(rope_->ropeSegments[i].currentPos -
                            (before[i].currentPos + 0.5f * (target - before[i].currentPos))),
                0.0f, 1e-5f);
    EXPECT_EQ(rope_->ropeSegments[i].previousPos, before[i].previousPos) << "alignment leaves last step's positions";
  }
  // The first call left x at 0.5; a factor of 3 taken literally would carry it to -1 instead of 0.
  rope_->AlignRopeSegments({0, 0, 0}, {0, -4, 0}, 3.0f);  // clamped to 1
  EXPECT_NEAR(rope_->ropeSegments[19].currentPos.x, 0.0f, 1e-5f);
}

TEST_F(DrillRope, TheMarkerGoesToThePointNearestTwoUnitsAboveTheMachine) {
  Hang(4.0f);
  machine_->SetPosition({0.0f, -4.0f, 0.0f});
  // Points 9 and 10 lie at -1.895 and -2.105, equally far from -2; the expected result is point 9,
  // the one met first from the anchor.
  const RopeSegment nearest = rope_->GetNearestSegment(*machine_);
  // Points are 4/19 apart from the anchor at 0 down to -4; 2 above the machine is y = -2.
  EXPECT_NEAR(nearest.currentPos.y, -4.0f * 9.0f / 19.0f, 1e-4f) << "not the machine's own point";
  rope_->ropeSegments.clear();
  EXPECT_EQ(rope_->GetNearestSegment(*machine_).currentPos, glm::vec3(0.0f));
}

// With nothing attached the rope is laid out at its full 5 units, and since there is no distance
// to share out, the rest length stays as it was.
TEST_F(DrillRope, WithoutAMachineTheRopeHangsFromItsAnchorWithNoPullOrWarning) {
  rope_->Initialize();
  ASSERT_EQ(rope_->ropeSegments.size(), 20u);
  EXPECT_NEAR(rope_->ropeSegments.back().currentPos.y, -5.0f, 1e-5f);
  const float rest = rope_->segmentLength;
  for (int i = 0; i < 50; ++i) rope_->Step(0.02f);
  EXPECT_FALSE(marker_->activeSelf());
  EXPECT_FLOAT_EQ(rope_->segmentLength, rest);
  EXPECT_EQ(rope_->ropeSegments.front().currentPos, glm::vec3(0.0f)) << "the anchor end stays pinned";
}

TEST(DrillRopeGradient, BlendsKeyByKeyWithTheFirstGradientsKeyCounts) {
  const Gradient a({{Color(0, 0, 0), 0.0f}, {Color(0, 0, 0), 0.5f}, {Color(0, 0, 0), 1.0f}}, {{1.0f, 0.0f}});
  const Gradient b({{Color(1, 1, 1), 0.0f}, {Color(1, 1, 1), 1.0f}, {Color(1, 0, 0), 1.0f}},
                   {{0.0f, 0.0f}, {0.0f, 1.0f}});
  // Colour key 1 lies at 0.5 in one gradient and 1.0 in the other, which gives 0.75. The second
  // alpha key of b has no partner in a and is dropped.
  const Gradient half = RopePhysics::LerpGradient(a, b, 0.5f);
  ASSERT_EQ(half.ColorKeys().size(), 3u);
  ASSERT_EQ(half.AlphaKeys().size(), 1u);
  EXPECT_NEAR(half.ColorKeys()[1].color.r, 0.5f, 1e-6f);
  EXPECT_NEAR(half.ColorKeys()[1].time, 0.75f, 1e-6f) << "key times blend too";
  EXPECT_NEAR(half.AlphaKeys()[0].alpha, 0.5f, 1e-6f);
  EXPECT_NEAR(RopePhysics::LerpGradient(a, b, 7.0f).ColorKeys()[0].color.g, 1.0f, 1e-6f) << "t is clamped";
  // A target with fewer keys than the line's holds its last key instead of reading past its end.
  const Gradient one({{Color(1, 1, 1), 0.0f}}, {{1.0f, 0.0f}});
  EXPECT_EQ(RopePhysics::LerpGradient(a, one, 1.0f).ColorKeys().size(), 3u);
}

// ---- the upgrade pulse

TEST(DrillRopeParticle, RunsFromTheMachineEndToTheAnchorAtConstantSpeed) {
  // The gaps of 1 and 2 units differ, which shows that the run goes by distance and not by point
  // index. From the last point, 2.5 uses up the 2-unit gap and goes 0.5 into the next: y = -1 +
  // 0.5 = -0.5.
  const std::vector<glm::vec3> points{{0, 0, 0}, {0, -1, 0}, {0, -3, 0}};
  EXPECT_EQ(SnakeGlowPulse::GetPointOnLine(points, 0.0f), glm::vec3(0, -3, 0));
  EXPECT_EQ(SnakeGlowPulse::GetPointOnLine(points, 1.0f), glm::vec3(0, -2, 0));
  EXPECT_EQ(SnakeGlowPulse::GetPointOnLine(points, 2.5f), glm::vec3(0, -0.5f, 0));
  EXPECT_EQ(SnakeGlowPulse::GetPointOnLine(points, 3.0f), glm::vec3(0, 0, 0));
  EXPECT_EQ(SnakeGlowPulse::GetPointOnLine(points, 9.0f), glm::vec3(0, 0, 0)) << "beyond the line: the first point";
  EXPECT_EQ(SnakeGlowPulse::GetPointOnLine({{4, 4, 0}}, 1.0f), glm::vec3(4, 4, 0));
}

TEST_F(DrillRope, APulseBreathesForTwoSecondsBetweenHalfAndFullGlowAndEndsOnTheNormalColours) {
  Hang(4.0f);
  line_->SetWidth(0.1f, 0.1f);
  auto& pulse = rope_->gameObject().AddComponent<SnakeGlowPulse>();
  pulse.lineRenderer = line_;
  pulse.normalGradient = TwoKeys(Color(0.2f, 0.2f, 0.2f), Color(0.2f, 0.2f, 0.2f));
  pulse.boostGradient = TwoKeys(Color(1, 1, 0), Color(1, 1, 0));
  engine::Templates::Register("Test/Drill/Glow", [](engine::Transform* parent) -> engine::GameObject& {
    return engine::GameObject::Create("Glow", parent);
  });
  pulse.PS = engine::Templates::Get("Test/Drill/Glow");
  rope_->snakeGlowPulse = &pulse;
  Frames(1);  // the pulse sets its glow line up when it first runs
  ASSERT_NE(pulse.glowLineRenderer.Get(), nullptr);
  EXPECT_EQ(pulse.glowLineRenderer.Get()->gameObject().name(), "LineGlow");

  config_->OnUpgrade.Raise();  // what a rope upgrade raises
  ASSERT_TRUE(pulse.IsPulsing());
  EXPECT_EQ(pool_->CountSpawned(pulse.PS), 1) << "one particle runs along the rope";
  float least = 10.0f;
  float most = 0.0f;
  for (int i = 0; i < 114; ++i) {  // 1.9 s
    Frames(1);
    const float w = pulse.glowLineRenderer.Get()->startWidth();
    least = std::min(least, w);
    most = std::max(most, w);
  }
  EXPECT_GE(least, 0.075f - 1e-4f);
  EXPECT_LE(most, 0.15f + 1e-4f);
  EXPECT_GT(most, 0.14f);
  EXPECT_EQ(pool_->CountSpawned(pulse.PS), 0) << "the particle is recycled after 1 s";
  EXPECT_TRUE(pulse.IsPulsing());
  // These bring the time to 124 frames, about 2.07 s, just past the end of the pulse.
  Frames(10);
  EXPECT_FALSE(pulse.IsPulsing());
  EXPECT_FLOAT_EQ(pulse.glowLineRenderer.Get()->startWidth(), 0.0f);
  EXPECT_NEAR(line_->ColorAt(0.5f).r, 0.2f, 1e-5f);
}

}  // namespace
}  // namespace game
