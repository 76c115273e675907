// Number texts, maths, cost and random helpers of Utility, and the shared generator behind them.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "game/foundation/util/Random.h"
#include "game/foundation/util/Utility.h"

namespace game {
namespace {

// Checks Utility's number texts, early-finish cost, angles and resource names against tables of
// exact answers, and its random helpers by their bounds and by replay. Tables run in a loop that
// labels each failure with its row. The random helpers draw from one generator shared by the whole
// program, so the random tests begin by seeding it and their outcome is the same on each run.
TEST(UtilityNumbers, RoundStringWritesFixedDecimals) {
  struct Case {
    float value;
    int digits;
    const char* expected;
  };
  // 2.5 and -1.25 are exact in binary, so they are true ties, and both round away from zero; half
  // to even would give "2" and "-1.2". A small negative value keeps its sign as "-0.00".
  const Case cases[] = {
      {2.345f, 2, "2.35"}, {2.5f, 0, "3"},        {-1.25f, 1, "-1.3"}, {1234567.0f, 2, "1234567.00"},
      {0.0f, 3, "0.000"},  {-0.001f, 2, "-0.00"}, {7.0f, 2, "7.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " with " + std::to_string(c.digits));
    EXPECT_EQ(Utility::RoundString(c.value, c.digits), c.expected);
  }
  EXPECT_EQ(Utility::RoundString(1.0f / 3.0f), "0.33") << "two decimals by default";
}

TEST(UtilityNumbers, RoundStringClampsANegativeDecimalCount) {
  engine::LogCapture capture;
  // -1 is treated as 0 decimals, so 2.6 becomes "3", and the correction is logged.
  EXPECT_EQ(Utility::RoundString(2.6f, -1), "3");
  EXPECT_TRUE(capture.Contains("decimals is outside"));
}

TEST(UtilityNumbers, GetDebugStringWritesTwoDecimalsPerAxis) {
  EXPECT_EQ(Utility::GetDebugString({1.0f, -2.345f, 0.004f}), "(1.00, -2.35, 0.00)");
}

// The cost of finishing early; the product used to be taken in 32 bits and wrapped for large costs and times.
TEST(UtilityCalculateCost, CostFollowsTheRemainingShareAndStaysWithinOneAndTotal) {
  struct Case {
    std::int32_t cost, total, remaining, expected;
  };
  // The cost is cost × remaining / total, rounded up: 100 × 1 / 60 is 1.67 and gives 2, 7 × 1 / 3
  // is 2.33 and gives 3. With 90 of 60 left, 150 is cut to 100. Nothing left, a negative rest or a
  // zero cost is lifted to 1.
  const Case cases[] = {
      {100, 60, 30, 50}, {100, 60, 0, 1}, {100, 60, 90, 100}, {100, 60, 1, 2},
      {100, 60, -5, 1},  {0, 60, 30, 1},  {7, 3, 1, 3},       {100, 60, 59, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cost) + ", " + std::to_string(c.total) + ", " + std::to_string(c.remaining));
    EXPECT_EQ(Utility::CalculateCost(c.cost, c.total, c.remaining), c.expected);
  }
}

TEST(UtilityCalculateCost, ProductBeyond32BitsNoLongerWraps) {
  // 1,000,000 × 43,200 is 4.32e10: a 32-bit product wrapped to 250,327,040 and priced half a day at 2,898.
  EXPECT_EQ(Utility::CalculateCost(1'000'000, 86'400, 43'200), 500'000);
  const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  EXPECT_EQ(Utility::CalculateCost(kMax, kMax, kMax), kMax) << "the result is bounded by totalCost";
  // The largest product is about 4.6e18, below the 64-bit limit of 9.2e18. It has more digits than
  // a double holds exactly, so whole-number division is what lets these results be tested to the
  // last unit.
  EXPECT_EQ(Utility::CalculateCost(kMax, kMax, kMax - 1), kMax - 1);
  // kMax is odd, so half of it ends in .5 and rounds up to 1,073,741,824.
  EXPECT_EQ(Utility::CalculateCost(kMax, 2, 1), kMax / 2 + 1) << "rounded up, exactly";
}

TEST(UtilityCalculateCost, NonPositiveTotalTimeCostsOneWithAWarning) {
  engine::LogCapture capture;
  // The total must be checked before the division, since 0 would divide by zero. In the next call
  // both times are negative and their quotient is a positive 2, so looking at the share alone
  // would miss it.
  EXPECT_EQ(Utility::CalculateCost(100, 0, 0), 1);
  EXPECT_EQ(Utility::CalculateCost(100, -10, -20), 1);
  EXPECT_EQ(capture.Count("is not positive"), 2);
}

TEST(UtilityNumbers, Angle360MeasuresFullTurnsAgainstTheSideDirection) {
  const glm::vec3 up(0, 1, 0), left(-1, 0, 0), right(1, 0, 0), down(0, -1, 0);
  struct Case {
    const char* label;
    glm::vec3 to;
    float expected;
  };
  // Heading convention of the hose game: reference up, side direction left.
  const Case cases[] = {
      {"up", up, 0.0f},
      {"left", left, 90.0f},
      {"down", down, 180.0f},
      {"right", right, 270.0f},
      {"up-right", glm::vec3(1, 1, 0), 315.0f},
      {"zero target", glm::vec3(0), 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The plain angle between two vectors ends at 180°. A target on the far side from the side
    // direction gets 360 minus it: up-right is 45° from up but away from left, so 315.
    EXPECT_NEAR(Utility::Angle360(up, c.to, left), c.expected, 1e-3f);
  }
  EXPECT_NEAR(Utility::Angle360(up, right, glm::vec3(0)), 90.0f, 1e-3f) << "a zero side keeps the plain angle";
  EXPECT_EQ(Utility::Angle360(glm::vec3(0), right, left), 360.0f) << "zero from: angle 0, right lies beyond 90°";
}

TEST(UtilityNumbers, Direction360InvertsAngle360) {
  const glm::vec3 up(0, 1, 0), left(-1, 0, 0);
  // 300 is the value past the half turn; the others could be told apart by the plain angle alone.
  for (float angle : {0.0f, 45.0f, 90.0f, 180.0f, 300.0f}) {
    SCOPED_TRACE(angle);
    const glm::vec3 direction = Utility::Direction360(up, angle, left);
    EXPECT_NEAR(glm::length(direction), 1.0f, 1e-5f);
    // The way back uses Angle360, which the table above pins separately. Two trigonometric steps
    // add up their rounding, hence the wider tolerance.
    EXPECT_NEAR(Utility::Angle360(up, direction, left), angle, 0.01f);
  }
}

TEST(UtilityNumbers, IsInsideRangeIncludesBothEnds) {
  EXPECT_TRUE(Utility::IsInsideRange({2, 5}, 2));
  EXPECT_TRUE(Utility::IsInsideRange({2, 5}, 5));
  EXPECT_FALSE(Utility::IsInsideRange({2, 5}, 6));
  EXPECT_FALSE(Utility::IsInsideRange({5, 2}, 3)) << "a reversed range holds nothing";
}

TEST(UtilityNumbers, GetResourceNameCapitalisesEachUnderscorePart) {
  // Each part keeps its first letter and has the rest lowered, so LANDDEEDS, having no underscore
  // inside, becomes "Landdeeds". Doubled or trailing underscores make empty parts, which vanish:
  // "A__B_" gives "AB".
  const std::pair<const char*, const char*> cases[] = {
      {"NONE", "None"},
      {"WATER_ROOT_MINI_GAME", "WaterRootMiniGame"},
      {"ELECTRICITY_DRILL_MINI_GAME", "ElectricityDrillMiniGame"},
      {"LANDDEEDS_MINING_MINI_GAME", "LanddeedsMiningMiniGame"},
      {"", ""},
      {"A__B_", "AB"},
  };
  for (const auto& [member, expected] : cases) {
    SCOPED_TRACE(member);
    EXPECT_EQ(Utility::GetResourceName(member), expected);
  }
  EXPECT_EQ(Utility::GetDeviceType(), DeviceType::Android_Device);
}

TEST(UtilityRandom, RangesKeepTheirBoundsAndIntsNeverDrawTheUpperBound) {
  Random::InitState(7);
  bool sawLowInt = false;
  for (int i = 0; i < 2000; ++i) {
    const int value = Utility::GetNewRandomSeed({-3, 2});
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 2) << "the upper bound of an int range must never be drawn";
    // The range holds five values, -3 to 1, so in 2000 draws the lowest one should turn up; a
    // range that left out its lower end would pass the bounds checks but not this.
    sawLowInt |= value == -3;
    const float f = Utility::GetRandomValueFromRange({1.5f, 2.5f});
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
  }
  EXPECT_TRUE(sawLowInt) << "the lower bound must be reachable";
  // With an excluded upper bound, 4 to 4 holds no value, so the lower bound is returned as a
  // special case.
  EXPECT_EQ(Utility::GetNewRandomSeed({4, 4}), 4) << "an empty range gives its lower bound";
  EXPECT_EQ(Utility::GetRandomValueFromRange(3.0f, 3.0f), 3.0f);
  EXPECT_NE(Utility::GetNewRandomSeed(), std::numeric_limits<std::int32_t>::max());
}

TEST(UtilityRandom, TheSameSeedGivesTheSameDraws) {
  Random::InitState(42);
  // The int and the float draw advance the same generator, so the replay must ask for them in the
  // same order.
  const int a = Random::Range(0, 1000);
  const float b = Random::Value();
  Random::InitState(42);
  EXPECT_EQ(Random::Range(0, 1000), a);
  EXPECT_EQ(Random::Value(), b);
}

TEST(UtilityRandom, FullIntRangeDoesNotOverflow) {
  Random::InitState(3);
  bool sawNegative = false, sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    // The whole int range is 4,294,967,295 wide, which does not fit an int, so the width has to be
    // taken in a wider or unsigned type. In 200 draws both signs are all but certain.
    const int seed = Utility::GetNewRandomSeed();
    sawNegative |= seed < 0;
    sawPositive |= seed > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive) << "the whole int range must be drawn from";
}

}  // namespace
}  // namespace game
