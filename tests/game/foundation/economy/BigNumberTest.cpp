// BigNumber: normal form, display, stored text, arithmetic, value comparison, conversions and maths helpers.
#include "game/foundation/economy/BigNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"

#include "game/foundation/economy/BigNumberExtensions.h"
#include "game/foundation/economy/BigNumberMathF.h"

namespace game {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();

// Builds a pair without normalising, as a hand-edited save or another split of the same value would hold.
BigNumber Raw(double mantissa, std::int32_t exponent) {
  BigNumber number;
  number.mantissa = mantissa;
  number.exponent = exponent;
  return number;
}

std::string Describe(const BigNumber& n) { return n.RawValue(); }

void ExpectPair(const BigNumber& actual, double mantissa, std::int32_t exponent) {
  EXPECT_DOUBLE_EQ(actual.mantissa, mantissa) << "mantissa of " << Describe(actual);
  EXPECT_EQ(actual.exponent, exponent) << "exponent of " << Describe(actual);
}

// ---------------------------------------------------------------- normal form

TEST(BigNumberNormalForm, ConstructorNormalises) {
  struct Case {
    double mantissa;
    std::int64_t exponent;
    double expectedMantissa;
    std::int32_t expectedExponent;
  };
  const Case cases[] = {
      {1500, 0, 1.5, 3},      {0.002, 0, 2, -3},    {0, 7, 0, 0},
      {-0.0, 7, 0, 0},        {-1500, 0, -1500, 0},  // a negative mantissa is kept as it came
      {-0.002, 5, -0.002, 5}, {5, 4, 5, 4},          // the exponent need not be a multiple of three
      {50, 3, 50, 3},         {999.5, 0, 999.5, 0}, {1000, 0, 1, 3},
      {1, -2, 1, -2},         {0.999, 0, 999, -3},  {123456789, 0, 123.456789, 6},
      {1e308, 0, 100, 306},   {1e-300, 0, 1, -300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.mantissa << ", " << c.exponent << ")");
    ExpectPair(BigNumber(c.mantissa, c.exponent), c.expectedMantissa, c.expectedExponent);
  }
}

TEST(BigNumberNormalForm, SmallestDoubleReachesTheRangeWithoutLooping) {
  const BigNumber tiny(std::numeric_limits<double>::denorm_min(), 0);
  EXPECT_GE(tiny.mantissa, 1.0);
  EXPECT_LT(tiny.mantissa, 1000.0);
  EXPECT_EQ(tiny.exponent, -324) << "denorm_min is about 4.94e-324";
}

TEST(BigNumberNormalForm, NonFiniteMantissaLogsAndGivesZero) {
  for (double bad : {kInf, -kInf, kNaN}) {
    SCOPED_TRACE(bad);
    engine::LogCapture capture;
    const BigNumber n(bad, 3);
    ExpectPair(n, 0, 0);
    EXPECT_EQ(capture.Count("is not finite"), 1) << "a non-finite mantissa must log one line";
  }
}

TEST(BigNumberNormalForm, ExponentBeyondIntRangeIsHeldOrDropped) {
  {
    engine::LogCapture capture;
    ExpectPair(BigNumber(1500, kIntMax), 1.5, kIntMax);
    EXPECT_TRUE(capture.Contains("is too large")) << "an exponent past the int range must be reported";
  }
  {
    engine::LogCapture capture;
    ExpectPair(BigNumber(0.5, kIntMin), 0, 0);
    EXPECT_TRUE(capture.Contains("is too small"));
  }
}

// ---------------------------------------------------------------- display

struct DisplayCase {
  const char* name;
  BigNumber number;
  const char* text;
};

class BigNumberDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(BigNumberDisplay, ShowsGroupedValueAndSuffix) {
  const DisplayCase& c = GetParam();
  EXPECT_EQ(c.number.ToString(), c.text) << "display of " << Describe(c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigNumberDisplay,
    testing::Values(
        DisplayCase{"OneThousand", BigNumber(1, 3), "1K"},
        DisplayCase{"OneAndAHalfThousand", BigNumber(1.5, 3), "1.5K"},
        DisplayCase{"FiftyThousandSplitFiveFour", BigNumber(5, 4), "50K"},
        DisplayCase{"FiftyThousandSplitFiftyThree", BigNumber(50, 3), "50K"},
        DisplayCase{"TwoAndAHalfMillion", BigNumber(2.5, 6), "2.5M"}, DisplayCase{"Zero", BigNumber::Zero, "0"},
        DisplayCase{"PlainHundreds", BigNumber(999, 0), "999"},
        DisplayCase{"GroupedDigitsInsideOneGroup", BigNumber(999.9893, 2), "99,998.9"},
        DisplayCase{"OneDecimalRounded", BigNumber(123456, 0), "123.5K"}, DisplayCase{"Billion", BigNumber(1, 9), "1B"},
        DisplayCase{"LastSingleLetterT", BigNumber(1, 12), "1T"},
        DisplayCase{"FirstDoubledAA", BigNumber(1, 15), "1AA"}, DisplayCase{"LastDoubledZZ", BigNumber(1, 90), "1ZZ"},
        DisplayCase{"FirstTripledAAA", BigNumber(1, 93), "1AAA"},
        DisplayCase{"EntryFortyIsJJJ", BigNumber(1, 120), "1JJJ"},
        DisplayCase{"EntryFortyOneIsKFC", BigNumber(1, 123), "1KFC"},
        DisplayCase{"EntryFortyOneWithinGroup", BigNumber(2.5, 124), "25KFC"},
        DisplayCase{"EntryFortyTwoIsLLL", BigNumber(1, 126), "1LLL"},
        DisplayCase{"FirstQuadrupledAAAA", BigNumber(1, 171), "1AAAA"},
        DisplayCase{"LastEntryTTTT", BigNumber(1, 228), "1TTTT"},
        DisplayCase{"IndexCappedAtLastEntry", BigNumber(1, 231), "1TTTT"},
        DisplayCase{"HalfIsBelowFirstGroup", BigNumber(5, -1), "0.5"},
        DisplayCase{"QuarterShowsItselfNotTimesThousand", BigNumber(250, -3), "0.3"},
        DisplayCase{"ThreeTenthsFromDivision", BigNumber(3, 0) / BigNumber(10, 0), "0.3"},
        DisplayCase{"NegativeFour", BigNumber(1, 0) - BigNumber(5, 0), "-4"},
        DisplayCase{"NegativeUnnormalisedGrouped", BigNumber(-1500, 0), "-1,500"},
        DisplayCase{"NegativeWithSuffix", BigNumber(-2.5, 4), "-25K"},
        DisplayCase{"NegativeFraction", BigNumber(-0.5, 0), "-0.5"},
        DisplayCase{"WholeFromFloatMantissaHasNoDecimal", BigNumber(1.23f, 2), "123"},
        DisplayCase{"WholeFromInexactSplitHasNoDecimal", Raw(1.0900000000000001, 2), "109"},
        DisplayCase{"WholeThousandsFromFloat", BigNumber(2.7f, 4), "27K"},
        DisplayCase{"TenthRoundingUpCarriesIntoNextSuffix", BigNumber(999.96, 3), "1M"},
        DisplayCase{"WholeRoundingUpCarriesIntoNextSuffix", BigNumber(999.9999, 6), "1B"},
        DisplayCase{"CarryFromThePlainGroupGainsK", BigNumber(999.96, 0), "1K"},
        DisplayCase{"CarryFromAnUnnormalisedSplit", Raw(9.9996, 5), "1M"},
        DisplayCase{"JustBelowTheCarryKeepsItsGroup", BigNumber(999.94, 3), "999.9K"},
        DisplayCase{"NoSuffixPastTheLastToCarryInto", BigNumber(999.96, 228), "1,000.0TTTT"},
        DisplayCase{"ExactHalfTenthRoundsAwayFromZero", BigNumber(1.25, 3), "1.3K"},
        DisplayCase{"JustBelowAHalfTenthRoundsDown", BigNumber(std::nextafter(1.25, 0.0), 3), "1.2K"},
        DisplayCase{"ResidueOfAnExactSpendIsZero", BigNumber(0.3, 0) - BigNumber(0.1, 0) - BigNumber(0.2, 0), "0"},
        DisplayCase{"NegativeResidueIsZero", BigNumber(0.1, 0) + BigNumber(0.2, 0) - BigNumber(0.3, 0), "0"},
        DisplayCase{"ResidueLeftInTheThousandsIsZero", Raw(-0.00004, 3), "0"},
        DisplayCase{"ResidueOfAFloatSpendIsZero", BigNumber(1, 3) - BigNumber(999.99994f, 0), "0"},
        DisplayCase{"HalfATenthStillShows", BigNumber(5, -2), "0.1"},
        DisplayCase{"NegativeHalfATenthStillShows", BigNumber(-5, -2), "-0.1"}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

// The display inside a group rounds the tenth itself; it must print exactly what the general number
// formatter prints for the same value, including values whose tenth lies a hair from a half.
TEST(BigNumberDisplay, WithinGroupDigitsMatchTheNumberFormatter) {
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  int checked = 0;
  for (int i = 0; i < 20000; ++i) {
    double scaled = 1.0 + static_cast<double>(next() % 998999) / 1000.0;  // 1.000 .. 999.999
    if (i % 3 == 1) scaled += 0.05;                                       // a half tenth, as near as a double gets
    if (i % 3 == 2) scaled = std::nextafter(scaled + 0.05, i % 2 ? 0.0 : 2000.0);
    if (scaled >= 999.95) continue;  // those carry into the next suffix, tested above
    const double tolerance = std::min(scaled * 1e-6, 0.01);
    const bool whole = std::fabs(scaled - std::nearbyint(scaled)) <= tolerance;
    const std::string expected = engine::FormatNumber(scaled, whole ? "N0" : "N1") + "K";
    ASSERT_EQ(Raw(scaled, 3).ToString(), expected) << "scaled " << testing::PrintToString(scaled);
    ++checked;
  }
  EXPECT_GT(checked, 19000);
  // Below the first group (no suffix), down to values that show as zero.
  for (int i = 0; i < 20000; ++i) {
    const double mantissa = static_cast<double>(next() % 1000000) / 1000.0;  // 0 .. 999.999
    const BigNumber number = Raw(mantissa, -static_cast<std::int32_t>(1 + next() % 4));
    const double scaled = BigNumber::ScaleByPowerOfTen(number.mantissa, number.exponent) + 0.0;
    const double tolerance = std::min(std::fabs(scaled) * 1e-6, 0.01);
    const bool whole = std::fabs(scaled - std::nearbyint(scaled)) <= tolerance;
    const std::string expected = std::fabs(scaled) < 0.05 ? "0" : engine::FormatNumber(scaled, whole ? "N0" : "N1");
    ASSERT_EQ(number.ToString(), expected) << "value " << testing::PrintToString(scaled);
  }
}

TEST(BigNumberDisplay, SuffixTableFollowsLetterPattern) {
  ASSERT_EQ(BigNumber::suffixes.size(), 77u);
  EXPECT_EQ(BigNumber::suffixes[0], "");
  EXPECT_EQ(BigNumber::suffixes[1], "K");
  EXPECT_EQ(BigNumber::suffixes[2], "M");
  EXPECT_EQ(BigNumber::suffixes[3], "B");
  EXPECT_EQ(BigNumber::suffixes[4], "T");
  EXPECT_EQ(BigNumber::suffixes[41], "KFC");
  for (std::size_t i = 5; i < BigNumber::suffixes.size(); ++i) {
    if (i == 41) continue;
    SCOPED_TRACE(testing::Message() << "suffix " << i);
    const std::size_t length = 2 + (i - 5) / 26;
    const char letter = static_cast<char>('A' + (i - 5) % 26);
    EXPECT_EQ(BigNumber::suffixes[i], std::string(length, letter));
  }
}

// ---------------------------------------------------------------- stored text

TEST(BigNumberStoredText, RawValueUsesShortestMantissaAndLowercaseE) {
  struct Case {
    BigNumber number;
    const char* text;
  };
  const Case cases[] = {
      {BigNumber(1.5, 3), "1.5e3"},
      {BigNumber(1500, 0), "1.5e3"},
      {BigNumber::Zero, "0e0"},
      {BigNumber(-4, 0), "-4e0"},
      {BigNumber(0.002, 0), "2e-3"},
      {BigNumber(0.1, 0), "100e-3"},
      {BigNumber(-1.5e20, 0), "-1.5E+20e0"},
      {BigNumber(1, 123), "1e123"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.number.RawValue(), c.text);
  }
}

TEST(BigNumberStoredText, GetNumberReadsRawValues) {
  struct Case {
    const char* text;
    double mantissa;
    std::int32_t exponent;
  };
  const Case cases[] = {
      {"2500e0", 2.5, 3},
      {"1.5e3", 1.5, 3},
      {"0e0", 0, 0},
      {"0e12", 0, 0},
      {"-4e0", -4, 0},
      {"2e-3", 2, -3},
      {" 7e2 ", 7, 2},
      {"+5e+1", 5, 1},
      {"-1.5E+20e0", -1.5e20, 0},
      {"1E-05e0", 10, -6},
      {"1e2147483647", 1, kIntMax},
      {".5e0", 500, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::LogCapture capture;
    ExpectPair(BigNumber::GetNumber(c.text), c.mantissa, c.exponent);
    EXPECT_TRUE(capture.Lines().empty()) << "a good text must read without a log line";
  }
}

TEST(BigNumberStoredText, RawValueReadsBackToTheSamePair) {
  const BigNumber numbers[] = {
      BigNumber(1.0 / 3.0, 0),
      BigNumber(123.456789012345, 57),
      BigNumber(-987.654321, -12),
      BigNumber(999.9999999999999, 228),
      BigNumber(std::numeric_limits<double>::max(), 0),
      BigNumber(1, kIntMin + 10),
  };
  for (const BigNumber& n : numbers) {
    SCOPED_TRACE(n.RawValue());
    const BigNumber back = BigNumber::GetNumber(n.RawValue());
    EXPECT_EQ(back.mantissa, n.mantissa) << "the mantissa text must round-trip exactly";
    EXPECT_EQ(back.exponent, n.exponent);
  }
}

TEST(BigNumberStoredText, BadTextLogsAndGivesZero) {
  const char* bad[] = {
      "",        "abc",     "1500",       "1.5E3", "1.5e",          "e3",    "1,5e3", "1.5e3.5",
      "1.5e3e4", "1.5 3e0", "Infinitye0", "NaNe0", "1e99999999999", "--1e0", "+-1e0", "0x10e0",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    engine::LogCapture capture;
    ExpectPair(BigNumber::GetNumber(text), 0, 0);
    EXPECT_EQ(capture.Count("cannot read"), 1) << "a bad stored text must log one line naming it";
  }
}

// ---------------------------------------------------------------- arithmetic

struct ArithmeticCase {
  const char* name;
  BigNumber result;
  double mantissa;
  std::int32_t exponent;
};

class BigNumberArithmetic : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(BigNumberArithmetic, GivesNormalisedPair) {
  const ArithmeticCase& c = GetParam();
  ExpectPair(c.result, c.mantissa, c.exponent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BigNumberArithmetic,
    testing::Values(ArithmeticCase{"AddCarriesIntoThousands", BigNumber(999.5, 0) + BigNumber(0.5, 0), 1, 3},
                    ArithmeticCase{"AddAcrossExponents", BigNumber(1.5, 3) + BigNumber(500, 0), 2, 3},
                    ArithmeticCase{"AddSmallerExponentFirst", BigNumber(500, 0) + BigNumber(1.5, 3), 2, 3},
                    ArithmeticCase{"AddEqualValuesOfOtherSplits", BigNumber(5, 4) + BigNumber(50, 3), 10, 4},
                    ArithmeticCase{"AddNegligibleOperand", BigNumber::One + BigNumber(1, 40), 1, 40},
                    ArithmeticCase{"AddZeroKeepsTinyValue", BigNumber::Zero + BigNumber(5, -400), 5, -400},
                    ArithmeticCase{"AddToZeroKeepsHugeGap", BigNumber(5, -400) + BigNumber::Zero, 5, -400},
                    ArithmeticCase{"SubtractToZero", BigNumber(1, 3) - BigNumber(1, 3), 0, 0},
                    ArithmeticCase{"SubtractEqualValuesOfOtherSplits", BigNumber(5, 4) - BigNumber(50, 3), 0, 0},
                    ArithmeticCase{"SubtractAcrossExponents", BigNumber(1, 3) - BigNumber(1, 0), 999, 0},
                    ArithmeticCase{"SubtractBelowZeroKeepsMantissa", BigNumber(1, 0) - BigNumber(5, 0), -4, 0},
                    ArithmeticCase{"SubtractLargerAtHigherExponent", BigNumber(1, 0) - BigNumber(1, 3), -0.999, 3},
                    ArithmeticCase{"SubtractFromZero", BigNumber::Zero - BigNumber(5, -1), -5, -1},
                    ArithmeticCase{"MultiplyAddsExponents", BigNumber(2, 3) * BigNumber(5, 3), 10, 6},
                    ArithmeticCase{"MultiplyNegative", BigNumber(-4, 0) * BigNumber(2, 0), -8, 0},
                    ArithmeticCase{"MultiplyByZero", BigNumber(7, 90) * BigNumber::Zero, 0, 0},
                    ArithmeticCase{"DivideToBelowOne", BigNumber(1, 0) / BigNumber(4, 0), 250, -3},
                    ArithmeticCase{"DivideSubtractsExponents", BigNumber(1, 6) / BigNumber(4, 0), 250, 3},
                    ArithmeticCase{"DivideZeroByValue", BigNumber::Zero / BigNumber(3, 0), 0, 0}),
    [](const testing::TestParamInfo<ArithmeticCase>& info) { return std::string(info.param.name); });

TEST(BigNumberArithmetic, DivisionByZeroLogsAndGivesZero) {
  for (const BigNumber& divisor : {BigNumber::Zero, Raw(0, 12)}) {
    engine::LogCapture capture;
    ExpectPair(BigNumber(3, 0) / divisor, 0, 0);
    EXPECT_EQ(capture.Count("division of 3e0 by zero"), 1) << "division by zero must log the dividend once";
  }
}

TEST(BigNumberArithmetic, OverflowsStayDefined) {
  {
    // Negative mantissas are not normalised, so their products can leave the double range.
    engine::LogCapture capture;
    ExpectPair(BigNumber(-1e300, 0) * BigNumber(-1e300, 0), 0, 0);
    EXPECT_TRUE(capture.Contains("is not finite"));
  }
  {
    engine::LogCapture capture;
    ExpectPair(BigNumber(2, 2000000000) * BigNumber(3, 2000000000), 6, kIntMax);
    EXPECT_TRUE(capture.Contains("is too large"));
  }
  {
    engine::LogCapture capture;
    ExpectPair(BigNumber(1, kIntMin + 1) / BigNumber(1, 10), 0, 0);
    EXPECT_TRUE(capture.Contains("is too small"));
  }
  // Exponent gaps wider than the int range must not overflow while the smaller operand is scaled away.
  ExpectPair(BigNumber(1, kIntMax) + BigNumber(1, kIntMin), 1, kIntMax);
  ExpectPair(BigNumber(1, kIntMax) - BigNumber(1, kIntMin), 1, kIntMax);
}

// ---------------------------------------------------------------- comparison

// Checks all six operators against one expected order (-1 a below b, 0 equal, 1 above).
void ExpectOrder(const BigNumber& a, const BigNumber& b, int order) {
  SCOPED_TRACE(testing::Message() << Describe(a) << " vs " << Describe(b));
  EXPECT_EQ(a < b, order < 0);
  EXPECT_EQ(a <= b, order <= 0);
  EXPECT_EQ(a > b, order > 0);
  EXPECT_EQ(a >= b, order >= 0);
  EXPECT_EQ(a == b, order == 0);
  EXPECT_EQ(a != b, order != 0);
}

// A balance of exactly the price, split (5, 4), used to fail the at-least test against (50, 3).
TEST(BigNumberCompare, EqualValuesWithDifferentExponentSplitsCompareEqual) {
  const BigNumber balance(5, 4);
  const BigNumber price(50, 3);
  EXPECT_TRUE(balance >= price) << "a player holding exactly the price must meet the requirement";
  ExpectOrder(balance, price, 0);
  ExpectOrder(price, balance, 0);
  EXPECT_EQ(balance.ToString(), price.ToString());

  EXPECT_TRUE(BigNumber(5, 4) >= BigNumberExtensions::ToBigNumber(50000));
  EXPECT_TRUE(BigNumberExtensions::ToBigNumber(50000.0f) >= BigNumberExtensions::ToBigNumber(50000));

  // Every split of a value whose digits are exact in binary, across the three in-group offsets.
  const double mantissas[] = {1, 1.5, 2.5, 1.25, 7.75, 3.0625, 9.5};
  for (double m : mantissas) {
    for (int base = -12; base <= 300; base += 3) {
      for (int shift = 1; shift <= 2; ++shift) {
        const BigNumber lowSplit(m * std::pow(10.0, shift), base);
        const BigNumber highSplit(m, base + shift);
        ExpectOrder(lowSplit, highSplit, 0);
      }
    }
  }
}

TEST(BigNumberCompare, OrdersByValue) {
  struct Case {
    BigNumber a;
    BigNumber b;
    int order;
  };
  const Case cases[] = {
      {BigNumber::Zero, BigNumber(1, -300), -1},
      {BigNumber::Zero, BigNumber(-1, 300), 1},
      {Raw(0, 9), BigNumber::Zero, 0},
      {BigNumber(-1, 300), BigNumber(1, -300), -1},
      {BigNumber(1, 3), BigNumber(999, 0), 1},
      {BigNumber(999.9999999999999, 0), BigNumber(1, 3), -1},
      {BigNumber(1, 40), BigNumber(999, 37), 1},
      {BigNumber(50.000000000001, 3), BigNumber(5, 4), 1},
      {BigNumber(-4, 0), BigNumber(-5, 0), 1},
      {BigNumber(-0.999, 3), BigNumber(-999, 0), 0},
      {BigNumber(-1, 3), BigNumber(-999, 0), -1},
      {BigNumber(1, kIntMax), BigNumber(1, kIntMin), 1},
      {BigNumber(-1, kIntMax), BigNumber(-1, kIntMin), -1},
      {BigNumber(1, 400), BigNumber(999, 0), 1},
      {BigNumber(1, -400), BigNumber(1, -401), 1},
      // Mantissas set outside [1, 1000) through the fields: the exponents alone do not decide.
      {Raw(5000, 0), BigNumber(1, 3), 1},
      {Raw(0.5, 3), BigNumber(999, 0), -1},
      {BigNumber(999, 0), Raw(0.001, 6), -1},
  };
  for (const Case& c : cases) ExpectOrder(c.a, c.b, c.order);
}

TEST(BigNumberCompare, NaNFieldIsUnordered) {
  const BigNumber broken = Raw(kNaN, 0);
  EXPECT_FALSE(broken < BigNumber::One);
  EXPECT_FALSE(broken >= BigNumber::One);
  EXPECT_FALSE(broken == broken);
  EXPECT_TRUE(broken != BigNumber::One);
}

// ---------------------------------------------------------------- conversions

TEST(BigNumberConvert, SourcesOfOneAmountGiveOnePair) {
  const std::int32_t amounts[] = {0, 1, 7, 109, 123, 999, 1000, 50000, 123457, 9999999, -1500, kIntMax, kIntMin};
  for (std::int32_t amount : amounts) {
    SCOPED_TRACE(amount);
    const BigNumber fromInt = BigNumberExtensions::ToBigNumber(amount);
    const BigNumber fromLong = BigNumberExtensions::ToBigNumber(static_cast<std::int64_t>(amount));
    const BigNumber fromDouble = BigNumberExtensions::ToBigNumber(static_cast<double>(amount));
    for (const BigNumber& other : {fromLong, fromDouble}) {
      EXPECT_EQ(other.mantissa, fromInt.mantissa);
      EXPECT_EQ(other.exponent, fromInt.exponent);
    }
    if (std::fabs(static_cast<double>(amount)) < 16777216.0) {  // exact as a float
      const BigNumber fromFloat = BigNumberExtensions::ToBigNumber(static_cast<float>(amount));
      EXPECT_TRUE(fromFloat == fromInt) << "float " << Describe(fromFloat) << " vs int " << Describe(fromInt);
    }
  }
}

TEST(BigNumberConvert, NonFiniteSourceLogsAndGivesZero) {
  engine::LogCapture capture;
  ExpectPair(BigNumberExtensions::ToBigNumber(std::numeric_limits<float>::infinity()), 0, 0);
  ExpectPair(BigNumberExtensions::ToBigNumber(kNaN), 0, 0);
  EXPECT_EQ(capture.Count("is not finite"), 2);
}

TEST(BigNumberConvert, ToIntAndToLongTruncateAndSaturate) {
  struct Case {
    BigNumber number;
    std::int32_t asInt;
    std::int64_t asLong;
  };
  const Case cases[] = {
      {BigNumber(2.5, 0), 2, 2},
      {BigNumber(-2.5, 0), -2, -2},
      {BigNumber(1, -5), 0, 0},
      {BigNumber(1.5, 3), 1500, 1500},
      {BigNumber(2.147483647, 9), kIntMax, 2147483647},
      {BigNumber(2.147483648, 9), kIntMax, 2147483648},
      {BigNumber(-2.147483648, 9), kIntMin, -2147483648LL},
      {BigNumber(-2.147483649, 9), kIntMin, -2147483649LL},
      {BigNumber(1, 10), kIntMax, 10000000000LL},
      {BigNumber(-1, 10), kIntMin, -10000000000LL},
      {BigNumber(4.5, 18), kIntMax, 4500000000000000000LL},
      {BigNumber(9.3, 18), kIntMax, kLongMax},
      {BigNumber(-9.3, 18), kIntMin, kLongMin},
      {BigNumber(1, 400), kIntMax, kLongMax},
      {BigNumber(1, kIntMax), kIntMax, kLongMax},
      {BigNumber(-1, kIntMax), kIntMin, kLongMin},
      {Raw(kNaN, 0), 0, 0},
      {Raw(kInf, 0), kIntMax, kLongMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Describe(c.number));
    EXPECT_EQ(BigNumberExtensions::ToInt(c.number), c.asInt);
    EXPECT_EQ(BigNumberExtensions::ToLong(c.number), c.asLong);
  }
}

TEST(BigNumberConvert, WholeAmountsRoundTripThroughInt) {
  // A mantissa split off by dividing by 1000 can scale back a hair below its whole number.
  for (std::int64_t i = -3000000; i <= 3000000; i += 997) {
    const auto amount = static_cast<std::int32_t>(i * 7);
    ASSERT_EQ(BigNumberExtensions::ToInt(BigNumberExtensions::ToBigNumber(amount)), amount);
  }
  EXPECT_EQ(BigNumberExtensions::ToLong(BigNumberExtensions::ToBigNumber(std::int64_t{1} << 53)),
            std::int64_t{1} << 53);
}

TEST(BigNumberConvert, ToFloatAndToDouble) {
  EXPECT_EQ(BigNumberExtensions::ToDouble(BigNumber(1.5, 3)), 1500.0);
  EXPECT_EQ(BigNumberExtensions::ToFloat(BigNumber(2.5, -3)), 0.0025f);
  EXPECT_EQ(BigNumberExtensions::ToDouble(BigNumber(1, 400)), kInf);
  EXPECT_EQ(BigNumberExtensions::ToFloat(BigNumber(1, 50)), std::numeric_limits<float>::infinity());
  EXPECT_EQ(BigNumberExtensions::ToDouble(BigNumber(1, -400)), 0.0);
  EXPECT_DOUBLE_EQ(BigNumberExtensions::ToDouble(BigNumber(-1500, 300)), -1.5e303);
}

// ---------------------------------------------------------------- maths helpers

TEST(BigNumberMathF, AbsAndClamp) {
  ExpectPair(BigNumberMathF::Abs(BigNumber(-4, 0)), 4, 0);
  ExpectPair(BigNumberMathF::Abs(BigNumber(-1500, 0)), 1.5, 3);
  ExpectPair(BigNumberMathF::Abs(BigNumber(2, 6)), 2, 6);

  const BigNumber low(1, 3);
  const BigNumber high(5, 6);
  ExpectPair(BigNumberMathF::Clamp(BigNumber(5, 2), low, high), 1, 3);
  ExpectPair(BigNumberMathF::Clamp(BigNumber(5, 7), low, high), 5, 6);
  ExpectPair(BigNumberMathF::Clamp(BigNumber(50, 4), low, high), 50, 4);
  ExpectPair(BigNumberMathF::Clamp01(BigNumber(2, 0)), 1, 0);
  ExpectPair(BigNumberMathF::Clamp01(BigNumber(-2, 0)), 0, 0);
  ExpectPair(BigNumberMathF::Clamp01(BigNumber(5, -1)), 5, -1);
}

TEST(BigNumberMathF, Interpolation) {
  const BigNumber from(1, 3);
  const BigNumber to(1, 6);
  const BigNumber half(5, -1);
  // The sum keeps the larger operand's exponent, so only the value and the display are checked.
  struct Case {
    const char* name;
    BigNumber result;
    BigNumber value;
    const char* text;
  };
  const Case cases[] = {
      {"half way", BigNumberMathF::Lerp(from, to, half), BigNumber(500500, 0), "500.5K"},
      {"t above one is clamped", BigNumberMathF::Lerp(from, to, BigNumber(2, 0)), to, "1M"},
      {"t below zero is clamped", BigNumberMathF::Lerp(from, to, BigNumber(-1, 0)), from, "1K"},
      {"unclamped past the end", BigNumberMathF::LerpUnclamped(from, to, BigNumber(2, 0)), BigNumber(1999, 3), "2.0M"},
      {"unclamped before the start", BigNumberMathF::LerpUnclamped(from, to, BigNumber(-1, -3)), BigNumber(1, 0), "1"},
      {"counting down", BigNumberMathF::Lerp(to, from, half), BigNumber(500500, 0), "500.5K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Interpolation rounds like any double arithmetic (0.999 is not exact), hence the relative check.
    EXPECT_NEAR(BigNumberExtensions::ToDouble(c.result) / BigNumberExtensions::ToDouble(c.value), 1.0, 1e-12)
        << Describe(c.result) << " should be " << Describe(c.value);
    EXPECT_EQ(c.result.ToString(), c.text);
  }

  ExpectPair(BigNumberMathF::InverseLerp(BigNumber::Zero, BigNumber(1, 3), BigNumber(250, 0)), 250, -3);
  ExpectPair(BigNumberMathF::InverseLerp(BigNumber::Zero, BigNumber(1, 3), BigNumber(2, 3)), 1, 0);
  ExpectPair(BigNumberMathF::InverseLerp(BigNumber(1, 3), BigNumber::Zero, BigNumber(250, 0)), 750, -3);
}

TEST(BigNumberMathF, InverseLerpWithEqualBoundsIsZeroWithoutDividing) {
  engine::LogCapture capture;
  ExpectPair(BigNumberMathF::InverseLerp(BigNumber(5, 4), BigNumber(50, 3), BigNumber(7, 0)), 0, 0);
  ExpectPair(BigNumberMathF::InverseLerp(BigNumber::One, BigNumber::One, BigNumber(7, 0)), 0, 0);
  EXPECT_TRUE(capture.Lines().empty()) << "equal bounds must not reach the division-by-zero path";
}

}  // namespace
}  // namespace game
