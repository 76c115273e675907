// Ease table: exact ends for every ease and hand-computed midpoints.
#include "engine/tween/Ease.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Drives EaseValue directly, with no tween or clock involved. A parameterised suite casts the
// integers 0 to kEaseCount - 1 to Ease and checks the clamped ends of each, so an ease added
// inside that range is covered without a new test. The plain tests then compare chosen eases with
// worked numbers, with the overshoot argument varied, and with their own mirror image.
class TweenEaseEnds : public ::testing::TestWithParam<int> {};

TEST_P(TweenEaseEnds, StartsAtZeroAndEndsAtOne) {
  const Ease ease = static_cast<Ease>(GetParam());
  EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << "check the t <= 0 guard";
  EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << "check the t >= 1 guard";
  EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << "time before 0 must clamp";
  EXPECT_EQ(EaseValue(ease, 2.0f), 1.0f) << "time after 1 must clamp";
  // NaN fails ordered comparisons, so a bare t <= 0 test would let it through to the curve; the
  // guard has to catch it as well.
  EXPECT_EQ(EaseValue(ease, std::nanf("")), 0.0f) << "NaN time must land on the start";
  const float mid = EaseValue(ease, 0.5f);
  EXPECT_TRUE(std::isfinite(mid));
}

// Range leaves out its end value. The names become test name suffixes, which googletest requires
// to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllEases, TweenEaseEnds, ::testing::Range(0, kEaseCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(EaseName(static_cast<Ease>(info.param)));
                         });

TEST(TweenEase, MidpointsMatchHandComputedValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const float s = kDefaultOvershoot;
  // The circ rows use the 0.6/0.8 pair: InCirc is 1 - sqrt(1 - 0.36) = 0.2. InBounce and InElastic
  // mirror their Out rows as 1 - out(1 - t), so InElastic at 0.9 is 1 - 1.25 = -0.25.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuint, 0.5f, 1.0f - 0.03125f},
      {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InExpo, 0.5f, 1.0f / 32.0f},
      {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
      {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutCirc, 0.4f, 0.8f},
      // Back at 0.5: (s+1)/8 - s/4.
      {Ease::InBack, 0.5f, (s + 1.0f) / 8.0f - s / 4.0f},
      {Ease::OutBack, 0.5f, 1.0f - ((s + 1.0f) / 8.0f - s / 4.0f)},
      // OutBounce first arc: 7.5625 t^2 for t < 1/2.75.
      {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
      {Ease::InBounce, 0.8f, 1.0f - 7.5625f * 0.04f},
      // OutElastic at 0.1: 2^-1 * sin(0.25 * 2pi/3) + 1 = 0.5 * 0.5 + 1.
      {Ease::OutElastic, 0.1f, 1.25f},
      {Ease::InElastic, 0.9f, -0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(TweenEase, BackOvershootsAndTheOvershootParameterScalesIt) {
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f) << "OutBack must swing past the end";
  EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f) << "InBack must pull back before the start";
  // With s = 0 the back polynomial (s + 1)t^3 - s t^2 is left with its cubic term.
  EXPECT_NEAR(EaseValue(Ease::OutBack, 0.7f, 0.0f), EaseValue(Ease::OutCubic, 0.7f), 1e-6f)
      << "no overshoot reduces OutBack to OutCubic";
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, 3.0f), EaseValue(Ease::OutBack, 0.7f));
}

TEST(TweenEase, InOutShapesAreSymmetric) {
  const Ease inOut[] = {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                        Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,  Ease::InOutBounce};
  for (Ease e : inOut) {
    SCOPED_TRACE(std::string(EaseName(e)));
    EXPECT_NEAR(EaseValue(e, 0.5f), 0.5f, 1e-5f);
    // Point symmetry about (0.5, 0.5) means f(t) + f(1 - t) = 1; InOutQuad gives 0.08 + 0.92.
    EXPECT_NEAR(EaseValue(e, 0.2f) + EaseValue(e, 0.8f), 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
