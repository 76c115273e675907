// Transform kinds: axes, scale, rotation paths, punches, shakes and jumps.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/Math.h"

#include "tests/engine/tween/TweenTestFixture.h"

namespace engine {
namespace {

using TweenTransform = testing::TweenTest;

// Plays transform tweens on a running engine and compares the transform with values worked out by
// hand. A test builds its transforms, starts tweens through `Tweens`, advances frames with
// `Seconds` or `Frames`, and then reads position, scale or rotation back. Mid-flight samples are
// taken under a linear ease, so the expected value is plain proportion. Samples after the end
// mostly demand exact equality, so a tween that merely comes close to its target fails. Tests with
// shakes seed the shared random source before they create the tween.
TEST_F(TweenTransform, SingleAxisMovesLeaveTheOtherAxesToOtherTweens) {
  Transform& parent = MakeTransform("Parent", {10, 0, 0});
  Transform& t = GameObject::Create("Child", &parent).transform();
  t.SetLocalPosition({1, 1, 1});
  Tweens::LocalMoveX(t, 3.0f, 1.0f).SetEase(Ease::Linear);
  // A world-space tween on a child: the parent is offset on x alone, so world y equals local y
  // here. Halfway, x is 1 + (3 - 1) / 2 = 2 and y is 1 + (5 - 1) / 2 = 3.
  Tweens::MoveY(t, 5.0f, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_EQ(t.localPosition(), glm::vec3(2, 3, 1));
  // Takes the total to 1.25 s, past the 1 s duration, so both tweens must stop on their targets
  // and not run on.
  Seconds(0.75);
  EXPECT_EQ(t.localPosition(), glm::vec3(3, 5, 1));
  EXPECT_EQ(t.position(), glm::vec3(13, 5, 1));
}

TEST_F(TweenTransform, ScaleUniformAndVector) {
  Transform& a = MakeTransform("A");
  Transform& b = MakeTransform("B");
  Tweens::Scale(a, 2.0f, 0.5f);
  // An elastic ease swings past the target before it settles, so exact landing is not a given as
  // it is with a monotonic curve.
  Tweens::Scale(b, glm::vec3(1, 3, 0.5f), 0.5f).SetEase(Ease::OutElastic);
  Seconds(0.75);
  EXPECT_EQ(a.localScale(), glm::vec3(2.0f));
  EXPECT_EQ(b.localScale(), glm::vec3(1, 3, 0.5f));
}

TEST_F(TweenTransform, RotateTakesTheShortWayAndLandsOnTheTarget) {
  Transform& t = MakeTransform("Rot");
  t.SetEulerAngles({0, 0, 350});
  Tweens::Rotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_LT(math::Angle(t.rotation(), math::Euler(0, 0, 0)), 0.01f) << "350 -> 10 passes 0, not 180";
  // Quaternion equality compares components, so the finished tween has to leave the very value
  // `math::Euler` gives, with no interpolation residue.
  Seconds(0.75);
  EXPECT_EQ(t.rotation(), math::Euler(0, 0, 10)) << "the end is the target rotation exactly";
}

TEST_F(TweenTransform, RelativeAndRotateByTurnAllTheWay) {
  Transform& spin = MakeTransform("Spin");
  Transform& by = MakeTransform("By");
  by.SetLocalRotation(math::Euler(0, 90, 0));
  const glm::quat byStart = by.localRotation();
  // As a plain target, 360 degrees is the orientation the object already has, and a shortest-path
  // rotation would stand still. The relative form must turn through the angles, which puts it at
  // 180 degrees halfway.
  Tweens::LocalRotate(spin, {0, 0, 360}, 1.0f).SetRelative().SetEase(Ease::Linear);
  Tweens::LocalRotateBy(by, {0, 0, 180}, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(math::Angle(spin.localRotation(), math::Euler(0, 0, 180)), 0.0f, 0.05f) << "half of a full turn";
  // The turn multiplies on the right of the start rotation, so it goes around the object's own z
  // axis, already yawed by 90 degrees, not around the parent's.
  EXPECT_NEAR(math::Angle(by.localRotation(), byStart * math::Euler(0, 0, 90)), 0.0f, 0.05f);
  Seconds(0.75);
  EXPECT_EQ(by.localRotation(), byStart * math::Euler(0, 0, 180));
  // Compared by angle, not by component: a full turn built from half angles gives w = cos(180°) =
  // -1, the same orientation as identity with the opposite sign.
  EXPECT_NEAR(math::Angle(spin.localRotation(), glm::quat(1, 0, 0, 0)), 0.0f, 0.05f);
}

struct OffsetCase {
  const char* name;
  // Builds the tween on demand, so that the loop can set the start pose first and the tween takes
  // its offsets from that pose.
  std::function<TweenHandle(Transform&)> make;
};

TEST_F(TweenTransform, PunchesAndShakesMoveAwayAndEndExactlyOnTheStart) {
  // Fixes the random sequence, so the shake cases take the same path on each run.
  Tweens::SetRandomSeed(7);
  const OffsetCase cases[] = {
      {"punch position",
       [](Transform& t) {
         return Tweens::PunchPosition(t, {1, 2, 0}, 1.0f);
       }},
      {"punch scale",
       [](Transform& t) {
         return Tweens::PunchScale(t, {0.5f, 0.5f, 0.5f}, 1.0f, 5, 0.3f);
       }},
      {"punch rotation",
       [](Transform& t) {
         return Tweens::PunchRotation(t, {0, 0, 30}, 1.0f);
       }},
      {"shake position", [](Transform& t) { return Tweens::ShakePosition(t, 1.0f, 0.5f); }},
      {"shake rotation", [](Transform& t) { return Tweens::ShakeRotation(t, 1.0f, glm::vec3(0, 0, 45)); }},
      {"shake scale", [](Transform& t) { return Tweens::ShakeScale(t, 1.0f, 0.2f, 10, 90, false); }},
  };
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transform& t = MakeTransform(c.name);
    t.SetLocalPosition({0.3f, 0.7f, 0.1f});
    t.SetLocalScale({1.1f, 0.9f, 1.3f});
    t.SetLocalRotation(math::Euler(10, 20, 30));
    const glm::vec3 p0 = t.localPosition(), s0 = t.localScale();
    const glm::quat r0 = t.localRotation();
    // The yoyo's second loop runs backwards and finishes at progress 0, so the start value has to
    // be exact at that end as well.
    auto h = c.make(t).SetLoops(2, LoopType::Yoyo);
    bool moved = false;
    // 90 frames of 1/30 s cap the wait at 3 s, so a tween that fails to finish ends up in the
    // expectation below and not in an endless loop.
    for (int i = 0; i < 90 && h.IsActive(); ++i) {
      Frames(1, 1.0 / 30.0);
      // The three properties are checked together because one loop serves position, scale and
      // rotation cases.
      moved = moved || t.localPosition() != p0 || t.localScale() != s0 || t.localRotation() != r0;
    }
    EXPECT_TRUE(moved) << "the offset never left the start value";
    EXPECT_FALSE(h.IsActive()) << "two 1 s loops must be over after 3 s";
    EXPECT_EQ(t.localPosition(), p0);
    EXPECT_EQ(t.localScale(), s0);
    EXPECT_EQ(t.localRotation(), r0);
  }
}

TEST_F(TweenTransform, PunchStaysOnThePunchSideWithoutElasticityAndFades) {
  Transform& t = MakeTransform("Punch");
  Tweens::PunchPosition(t, {0, 1, 0}, 1.0f, 4, 0.0f).SetEase(Ease::Linear);
  float early = 0, late = 0;
  for (int i = 1; i <= 60; ++i) {
    Frames(1);
    EXPECT_GE(t.position().y, 0.0f) << "no backward swing with elasticity 0 (frame " << i << ")";
    if (i <= 15) early = std::max(early, t.position().y);
    // Peaks of two windows are compared, not single frames, because an oscillation passes through
    // zero and one sample could be small by chance.
    if (i >= 45 && i < 60) late = std::max(late, t.position().y);
  }
  EXPECT_GT(early, 0.5f);
  EXPECT_LT(late, early / 2) << "the oscillation must decay";
}

TEST_F(TweenTransform, ShakesRepeatWithTheSameSeedAndStayWithinStrength) {
  auto sample = [this](std::uint64_t seed) {
    Tweens::SetRandomSeed(seed);
    Transform& t = MakeTransform("Shake");
    // The shake starts at the origin, so the local position read below is the offset itself and
    // can be held directly against the strength of 2, 1 and 0.
    Tweens::ShakePosition(t, 1.0f, glm::vec3(2, 1, 0), 10, 90, false).SetEase(Ease::Linear);
    std::vector<glm::vec3> path;
    for (int i = 0; i < 20; ++i) {
      Frames(1, 1.0 / 30.0);
      path.push_back(t.localPosition());
      EXPECT_LE(std::fabs(path.back().x), 2.0f + 1e-5f);
      EXPECT_LE(std::fabs(path.back().y), 1.0f + 1e-5f);
      EXPECT_EQ(path.back().z, 0.0f) << "a zero strength axis stays";
    }
    return path;
  };
  // Each sample covers 20 / 30 = 0.67 s of a 1 s shake, so the earlier transform is still shaking
  // while the next one is recorded. Equal paths for `a` and `b` therefore also need a running
  // shake to leave a later one undisturbed.
  const auto a = sample(42), b = sample(42), c = sample(43);
  EXPECT_EQ(a, b) << "same seed, same shake";
  EXPECT_NE(a, c);
}

TEST_F(TweenTransform, JumpArcsAboveTheLineAndLandsExactly) {
  Transform& t = MakeTransform("Jumper", {0, 0, 0});
  // None of these coordinates is exact in binary, so an end point summed from steps could miss the
  // final equality by a rounding error.
  const glm::vec3 end(3.3f, 0.7f, -1.9f);
  auto h = Tweens::Jump(t, end, 2.0f, 3, 1.0f).SetEase(Ease::Linear);
  Seconds(0.25);
  // Progress 0.25 is in the first of three arcs, at 3/4 of it: 4 * 0.75 * 0.25 = 0.75 of the power.
  EXPECT_NEAR(t.position().y, 0.7f * 0.25f + 2.0f * 0.75f, 1e-5f);
  // The arc adds to y alone; x follows the straight line, 3.3 * 0.25 = 0.825.
  EXPECT_NEAR(t.position().x, 3.3f * 0.25f, 1e-5f);
  Frames(50);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(t.position(), end);
}

}  // namespace
}  // namespace engine
