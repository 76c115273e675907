// BigNumber: normal form, display, stored text, arithmetic, value comparison, conversions and maths helpers.
#include "game/foundation/economy/BigNumber.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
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
  // The fields are written after default construction, so neither the scaling nor the logging of
  // the two-argument constructor runs: Raw(5000, 0) keeps its mantissa of 5000.
  BigNumber number;
  number.mantissa = mantissa;
  number.exponent = exponent;
  return number;
}

// The stored text is used in messages because the display hides the split: (5, 4) and (50, 3) both
// show as 50K, but here read 5e4 and 50e3.
std::string Describe(const BigNumber& n) { return n.RawValue(); }

// Compares the pair, not the value: (5, 4) against (50, 3) fails although both are 50,000. The
// mantissa may differ by a few units in the last place, as EXPECT_DOUBLE_EQ allows; the exponent
// must match exactly.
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
  // A positive mantissa is moved into [1, 1000) in steps of three powers: 1500 is divided by 1000
  // and the exponent rises to 3, while 0.002 becomes 2 with exponent -3. 1e308 has 102 whole
  // groups, which leaves 100 and exponent 306. Zero drops whatever exponent it came with.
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
  // Scaling this value straight up would need a factor near 1e324, which no double can hold, so it
  // has to be lifted in more than one step. The mantissa is checked by range because a subnormal
  // carries few digits.
  const BigNumber tiny(std::numeric_limits<double>::denorm_min(), 0);
  EXPECT_GE(tiny.mantissa, 1.0);
  EXPECT_LT(tiny.mantissa, 1000.0);
  EXPECT_EQ(tiny.exponent, -324) << "denorm_min is about 4.94e-324";
}

TEST(BigNumberNormalForm, NonFiniteMantissaLogsAndGivesZero) {
  for (double bad : {kInf, -kInf, kNaN}) {
    SCOPED_TRACE(bad);
    engine::LogCapture capture;
    // The exponent of 3 must go as well: the result is the plain zero pair, not a zero with a
    // leftover exponent.
    const BigNumber n(bad, 3);
    ExpectPair(n, 0, 0);
    EXPECT_EQ(capture.Count("is not finite"), 1) << "a non-finite mantissa must log one line";
  }
}

TEST(BigNumberNormalForm, ExponentBeyondIntRangeIsHeldOrDropped) {
  {
    engine::LogCapture capture;
    // Normalising 1500 adds 3 to an exponent that is already the largest int. The exponent is held
    // there and the mantissa stays 1.5, so the result is still a huge number.
    ExpectPair(BigNumber(1500, kIntMax), 1.5, kIntMax);
    EXPECT_TRUE(capture.Contains("is too large")) << "an exponent past the int range must be reported";
  }
  {
    engine::LogCapture capture;
    // Here 0.5 becomes 500 and the exponent would fall 3 below the smallest int. This end is not
    // held: the value becomes zero.
    ExpectPair(BigNumber(0.5, kIntMin), 0, 0);
    EXPECT_TRUE(capture.Contains("is too small"));
  }
}

// ---------------------------------------------------------------- display

struct DisplayCase {
  // Also serves as the test's name, so it may hold letters and digits only and must be unique in
  // the table.
  const char* name;
  BigNumber number;
  const char* text;
};

// The parameterised cases register under the Cases/ prefix, so the plain tests of the same suite
// name further down do not clash with them.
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
  // A xorshift generator with a fixed seed, so each run checks the same values. The state must not
  // be zero, because the shifts would keep it at zero for good.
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
    // One step of a double below or above the half tenth, by turns, where a rounding done on an
    // inexact product would pick the wrong digit.
    if (i % 3 == 2) scaled = std::nextafter(scaled + 0.05, i % 2 ? 0.0 : 2000.0);
    if (scaled >= 999.95) continue;  // those carry into the next suffix, tested above
    // Repeats the display's rule for a whole number. For 12.00001 the distance is 0.00001 and the
    // tolerance 0.000012, so it is expected as 12 and not 12.0.
    const double tolerance = std::min(scaled * 1e-6, 0.01);
    const bool whole = std::fabs(scaled - std::nearbyint(scaled)) <= tolerance;
    const std::string expected = engine::FormatNumber(scaled, whole ? "N0" : "N1") + "K";
    ASSERT_EQ(Raw(scaled, 3).ToString(), expected) << "scaled " << testing::PrintToString(scaled);
    ++checked;
  }
  // Makes sure that the skip above drops few values and the loop really tests something.
  EXPECT_GT(checked, 19000);
  // Below the first group (no suffix), down to values that show as zero.
  for (int i = 0; i < 20000; ++i) {
    const double mantissa = static_cast<double>(next() % 1000000) / 1000.0;  // 0 .. 999.999
    // Exponents from -1 to -4, so the value is always below the K group and must be printed
    // without a suffix.
    const BigNumber number = Raw(mantissa, -static_cast<std::int32_t>(1 + next() % 4));
    const double scaled = BigNumber::ScaleByPowerOfTen(number.mantissa, number.exponent) + 0.0;
    const double tolerance = std::min(std::fabs(scaled) * 1e-6, 0.01);
    const bool whole = std::fabs(scaled - std::nearbyint(scaled)) <= tolerance;
    const std::string expected = std::fabs(scaled) < 0.05 ? "0" : engine::FormatNumber(scaled, whole ? "N0" : "N1");
    ASSERT_EQ(number.ToString(), expected) << "value " << testing::PrintToString(scaled);
  }
}

TEST(BigNumberDisplay, SuffixTableFollowsLetterPattern) {
  // 77 entries are the empty one, K, M, B and T, then 26 doubled, 26 tripled and 20 quadrupled
  // letters, which ends the table at TTTT.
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
    // Entry 5 gives length 2 and A, entry 31 gives length 3 and A, and entry 76 gives (76 - 5) /
    // 26 = 2, so length 4, with remainder 19, the letter T. Entry 41 is left out because it does
    // not follow the pattern.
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
  // The lowercase e separates mantissa and exponent. A mantissa that needs its own power writes it
  // with a capital E, as in -1.5E+20e0, so a reader can still tell the two apart.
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
  // Reading normalises: ".5e0" comes back as 500 with exponent -3, and "1E-05e0" as 10 with
  // exponent -6. Spaces around the text and a leading plus sign are accepted.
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
  // Mantissas with full digits, a negative one, one just under 1000 and an exponent near the
  // smallest int. The comparison below is exact, since a lost last digit would change a value each
  // time it is saved and loaded.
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
  // Among these are texts with no lowercase e, with an empty half, with a comma as decimal point,
  // with an exponent too large for an int, and with words, doubled signs or hexadecimal digits.
  // The whole text has to match, so a good start does not save a bad end.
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
  // Holds the outcome and not the operands: the operator has already run by the time the test body
  // sees the case.
  BigNumber result;
  double mantissa;
  std::int32_t exponent;
};

class BigNumberArithmetic : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(BigNumberArithmetic, GivesNormalisedPair) {
  const ArithmeticCase& c = GetParam();
  ExpectPair(c.result, c.mantissa, c.exponent);
}

// The sum takes the larger exponent: (5, 4) + (50, 3) turns 50 into 5 and gives (10, 4), not (1,
// 5). A zero operand must not impose its exponent, or 5e-400 would be scaled away against 0e0.
// Negative results keep the mantissa as computed: 1 - 1000 is -0.999 with exponent 3.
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
  // A zero mantissa makes the divisor zero whatever its exponent, so the pair (0, 12) has to take
  // the same path.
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
    // The exponents add up to 4,000,000,000, which an int can't hold; the sum has to be made in 64
    // bits before it is held at the limit.
    ExpectPair(BigNumber(2, 2000000000) * BigNumber(3, 2000000000), 6, kIntMax);
    EXPECT_TRUE(capture.Contains("is too large"));
  }
  {
    engine::LogCapture capture;
    // The difference of the exponents lies 9 below the smallest int, so the quotient is dropped to
    // zero and logged.
    ExpectPair(BigNumber(1, kIntMin + 1) / BigNumber(1, 10), 0, 0);
    EXPECT_TRUE(capture.Contains("is too small"));
  }
  // Exponent gaps wider than the int range must not overflow while the smaller operand is scaled away.
  ExpectPair(BigNumber(1, kIntMax) + BigNumber(1, kIntMin), 1, kIntMax);
  // The gap is 4,294,967,295 powers of ten; the smaller operand scales to zero and the larger
  // comes back unchanged, with no log expected.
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

  // Converting 50000 gives the split (50, 3), so this is the same comparison with a pair made by
  // the conversion.
  EXPECT_TRUE(BigNumber(5, 4) >= BigNumberExtensions::ToBigNumber(50000));
  EXPECT_TRUE(BigNumberExtensions::ToBigNumber(50000.0f) >= BigNumberExtensions::ToBigNumber(50000));

  // Every split of a value whose digits are exact in binary, across the three in-group offsets.
  const double mantissas[] = {1, 1.5, 2.5, 1.25, 7.75, 3.0625, 9.5};
  for (double m : mantissas) {
    for (int base = -12; base <= 300; base += 3) {
      for (int shift = 1; shift <= 2; ++shift) {
        // The product stays below 1000 (at most 9.5 × 100 = 950), so the constructor leaves it
        // alone and the two numbers really keep different splits of one value.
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
  // Three powers of ten are enough to decide between normal mantissas: (1, 40) beats (999, 37)
  // because 1000 > 999. Two are not. Zeros and opposite signs are ordered by sign alone, however
  // large the exponents, so zero is above (-1, 300).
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
  // As with a plain double, each ordering test is false, the number does not even equal itself,
  // and only != holds.
  const BigNumber broken = Raw(kNaN, 0);
  EXPECT_FALSE(broken < BigNumber::One);
  EXPECT_FALSE(broken >= BigNumber::One);
  EXPECT_FALSE(broken == broken);
  EXPECT_TRUE(broken != BigNumber::One);
}

// ---------------------------------------------------------------- conversions

TEST(BigNumberConvert, SourcesOfOneAmountGiveOnePair) {
  // The list includes a negative amount, which stays (-1500, 0) from each source, and both int
  // limits.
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
    // Below 2 to the 24th a float holds each whole number exactly. The cast to double comes first
    // because the absolute value of the smallest int does not fit an int. Floats are compared by
    // value only, not by pair.
    if (std::fabs(static_cast<double>(amount)) < 16777216.0) {  // exact as a float
      const BigNumber fromFloat = BigNumberExtensions::ToBigNumber(static_cast<float>(amount));
      EXPECT_TRUE(fromFloat == fromInt) << "float " << Describe(fromFloat) << " vs int " << Describe(fromInt);
    }
  }
}

TEST(BigNumberConvert, NonFiniteSourceLogsAndGivesZero) {
  engine::LogCapture capture;
  // One call takes a float and the next a double, so both conversions must report the bad value,
  // which makes two lines.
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
  // Fractions are cut towards zero, so -2.5 gives -2. Values past a limit stop at it:
  // 2,147,483,648 is one too many for an int but fits the 64-bit result, and 9.3e18 passes the
  // 64-bit limit of about 9.22e18. NaN becomes 0, infinity the maximum.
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
    // Amounts run from about -21 million to 21 million in steps of 6979. Plain truncation would
    // turn a value a hair below its whole number into the next one towards zero, and a player
    // would lose a unit.
    const auto amount = static_cast<std::int32_t>(i * 7);
    ASSERT_EQ(BigNumberExtensions::ToInt(BigNumberExtensions::ToBigNumber(amount)), amount);
  }
  // Up to 2 to the 53rd each whole number has an exact double, so the round trip may be asked for
  // exactly.
  EXPECT_EQ(BigNumberExtensions::ToLong(BigNumberExtensions::ToBigNumber(std::int64_t{1} << 53)),
            std::int64_t{1} << 53);
}

TEST(BigNumberConvert, ToFloatAndToDouble) {
  EXPECT_EQ(BigNumberExtensions::ToDouble(BigNumber(1.5, 3)), 1500.0);
  EXPECT_EQ(BigNumberExtensions::ToFloat(BigNumber(2.5, -3)), 0.0025f);
  EXPECT_EQ(BigNumberExtensions::ToDouble(BigNumber(1, 400)), kInf);
  // 1e50 is a good double but beyond the largest float, about 3.4e38, so it turns into infinity
  // only in the narrower type.
  EXPECT_EQ(BigNumberExtensions::ToFloat(BigNumber(1, 50)), std::numeric_limits<float>::infinity());
  EXPECT_EQ(BigNumberExtensions::ToDouble(BigNumber(1, -400)), 0.0);
  EXPECT_DOUBLE_EQ(BigNumberExtensions::ToDouble(BigNumber(-1500, 300)), -1.5e303);
}

// ---------------------------------------------------------------- maths helpers

TEST(BigNumberMathF, AbsAndClamp) {
  ExpectPair(BigNumberMathF::Abs(BigNumber(-4, 0)), 4, 0);
  // The negative number was never normalised, so Abs has to do more than flip the sign: 1500 must
  // come out as (1.5, 3).
  ExpectPair(BigNumberMathF::Abs(BigNumber(-1500, 0)), 1.5, 3);
  ExpectPair(BigNumberMathF::Abs(BigNumber(2, 6)), 2, 6);

  const BigNumber low(1, 3);
  const BigNumber high(5, 6);
  ExpectPair(BigNumberMathF::Clamp(BigNumber(5, 2), low, high), 1, 3);
  ExpectPair(BigNumberMathF::Clamp(BigNumber(5, 7), low, high), 5, 6);
  // A value within the bounds is returned with its own split: (50, 4) is not rewritten as (500,
  // 3). Outside them the result is the pair of the bound.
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
  // Half way is 1000 + 999000 × 0.5 = 500500. The value 1,999,000 scales to 1.999, too far from 2
  // to count as whole, so it shows as 2.0M with its decimal.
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
  // With the bounds reversed both differences are negative: (250 - 1000) / (0 - 1000) = 0.75,
  // stored as 750 with exponent -3.
  ExpectPair(BigNumberMathF::InverseLerp(BigNumber(1, 3), BigNumber::Zero, BigNumber(250, 0)), 750, -3);
}

TEST(BigNumberMathF, InverseLerpWithEqualBoundsIsZeroWithoutDividing) {
  engine::LogCapture capture;
  // The two bounds are the same 50,000 in different splits, so the check for equal bounds must go
  // by value; comparing the fields would miss it.
  ExpectPair(BigNumberMathF::InverseLerp(BigNumber(5, 4), BigNumber(50, 3), BigNumber(7, 0)), 0, 0);
  ExpectPair(BigNumberMathF::InverseLerp(BigNumber::One, BigNumber::One, BigNumber(7, 0)), 0, 0);
  EXPECT_TRUE(capture.Lines().empty()) << "equal bounds must not reach the division-by-zero path";
}

// ---------------------------------------------------------------- agreement with the plain formulation

// The arithmetic, comparison and display as first written, kept here unchanged: the yardstick that any
// faster form of them must match to the last bit, the last character and the last log line.
namespace plain {

using big_number_detail::kLargestTablePower;
using big_number_detail::kPowersOfTen;

BigNumber Pair(double mantissa, std::int32_t exponent) { return Raw(mantissa, exponent); }

// Brings a positive mantissa into [1, 1000) and then fits the exponent into an int. A negative
// mantissa matches neither scaling branch and goes straight to the exponent check, so it keeps its
// form. Any zero, of either sign, becomes (0, 0).
BigNumber Normalise(double mantissa, std::int64_t exponent) {
  if (!std::isfinite(mantissa)) {
    engine::Log::Error(engine::Format("BigNumber: mantissa {0} is not finite; using 0", mantissa));
    return Pair(0.0, 0);
  }
  if (mantissa == 0.0) return Pair(0.0, 0);
  double m = mantissa;
  std::int64_t e = exponent;
  if (m >= 1000.0) {
    // Finds the largest thousands power not above m, so that one division does the work and rounds
    // once. For 123456789 it stops at 2 steps and divides by 1e6, giving 123.456789.
    int steps = 0;
    while (3 * (steps + 1) <= kLargestTablePower && m >= kPowersOfTen[3 * (steps + 1)]) ++steps;
    m /= kPowersOfTen[3 * steps];
    e += 3 * steps;
    // Keeps the upper bound exclusive: a quotient of exactly 1000 turns into 1 with an exponent 3
    // higher.
    if (m >= 1000.0) {
      m /= 1000.0;
      e += 3;
    }
  } else if (m < 1.0 && m > 0.0) {
    // Such a small value is first lifted by 1e300 so that the search below can reach 1 with a
    // power from the table. The smallest double, 4.94e-324, becomes 4.94e-24 here and then 4.94
    // after eight more groups, with exponent -324.
    if (m < 1e-300) {
      m *= kPowersOfTen[300];
      e -= 300;
    }
    // Looks for the smallest thousands power that lifts m to 1 or more; at least one is needed
    // because m is below 1. 0.25 becomes 250 after a single step.
    int steps = 1;
    while (3 * steps < kLargestTablePower && m * kPowersOfTen[3 * steps] < 1.0) ++steps;
    m *= kPowersOfTen[3 * steps];
    e -= 3 * steps;
    if (m >= 1000.0) {
      m /= 1000.0;
      e += 3;
    }
  }
  // Checked after the scaling, which may itself move the exponent over a limit, and in 64 bits, so
  // the later cast can't wrap. The two ends differ: too large is held, too small becomes zero.
  if (e > kIntMax) {
    engine::Log::Warning(engine::Format("BigNumber: exponent {0} is too large; held at {1}", e, kIntMax));
    e = kIntMax;
  } else if (e < kIntMin) {
    engine::Log::Warning(engine::Format("BigNumber: exponent {0} is too small; using 0", e));
    return Pair(0.0, 0);
  }
  return Pair(m, static_cast<std::int32_t>(e));
}

// The entry point for each result of the arithmetic below. The common cases end here: a mantissa
// from 1000 up to a million needs one group moved, and one already in range is returned as it is.
// Zeros, negatives, fractions, non-finite values and exponents outside int go to Normalise.
BigNumber Make(double mantissa, std::int64_t exponent) {
  if (mantissa >= 1000.0 && mantissa < 1e6) {
    mantissa /= 1000.0;
    exponent += 3;
    if (mantissa >= 1000.0) {
      mantissa /= 1000.0;
      exponent += 3;
    }
  }
  // The exponent is tested too, since the cast would otherwise wrap; Normalise then holds or drops
  // the value and logs it.
  if (mantissa >= 1.0 && mantissa < 1000.0 && exponent >= kIntMin && exponent <= kIntMax) {
    return Pair(mantissa, static_cast<std::int32_t>(exponent));
  }
  return Normalise(mantissa, exponent);
}

double ScaleBeyondTable(double mantissa, std::int64_t power) {
  // Zero and non-finite mantissas come back as they are, with the sign of a zero kept, since no
  // power of ten should change them.
  if (mantissa == 0.0 || !std::isfinite(mantissa)) return mantissa;
  // Finite doubles span roughly 1e-324 to 1.8e308, so 800 powers already take any of them to
  // infinity or to zero. The clamp changes no result and keeps the loops short when the gap runs
  // into billions.
  power = std::clamp<std::int64_t>(power, -800, 800);
  while (power > kLargestTablePower) {
    mantissa *= kPowersOfTen[kLargestTablePower];
    power -= kLargestTablePower;
  }
  while (power < -kLargestTablePower) {
    mantissa /= kPowersOfTen[kLargestTablePower];
    power += kLargestTablePower;
  }
  // Negative powers divide by 10^n instead of multiplying by 10^-n, because a negative power of
  // ten has no exact double and would add its own rounding error.
  return power >= 0 ? mantissa * kPowersOfTen[power] : mantissa / kPowersOfTen[-power];
}

// Multiplies the mantissa by a power of ten, positive or negative, with one table lookup where the
// table reaches far enough.
double Scale(double mantissa, std::int64_t power) {
  // The size is taken in unsigned arithmetic, so even the smallest 64-bit power has a defined
  // absolute value.
  const std::uint64_t magnitude =
      power < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(power) : static_cast<std::uint64_t>(power);
  if (magnitude <= static_cast<std::uint64_t>(kLargestTablePower)) {
    const double scale = kPowersOfTen[magnitude];
    return power < 0 ? mantissa / scale : mantissa * scale;
  }
  return ScaleBeyondTable(mantissa, power);
}

// Brings the operand with the smaller exponent to the larger one and adds the mantissas. For (1.5,
// 3) + (500, 0) the gap is 3, so 500 becomes 0.5 and the sum is (2, 3). Zeros return early, so
// that their exponent never decides the scaling.
BigNumber Add(const BigNumber& a, const BigNumber& b) {
  if (a.mantissa == 0.0) return Make(b.mantissa, b.exponent);
  if (b.mantissa == 0.0) return Make(a.mantissa, a.exponent);
  // Widened before subtracting: the exponents may lie at opposite ends of the int range.
  const std::int64_t gap = static_cast<std::int64_t>(a.exponent) - b.exponent;
  if (gap > 0) return Make(Scale(b.mantissa, -gap) + a.mantissa, a.exponent);
  return Make(Scale(a.mantissa, gap) + b.mantissa, b.exponent);
}

// Works like Add, but the operands can't be swapped, so each branch keeps a on the left. A zero a
// gives b with its sign flipped. 1 - 1000 has a gap of -3 and yields 0.001 - 1 = -0.999 at
// exponent 3.
BigNumber Subtract(const BigNumber& a, const BigNumber& b) {
  if (b.mantissa == 0.0) return Make(a.mantissa, a.exponent);
  if (a.mantissa == 0.0) return Make(-b.mantissa, b.exponent);
  const std::int64_t gap = static_cast<std::int64_t>(a.exponent) - b.exponent;
  if (gap > 0) return Make(a.mantissa - Scale(b.mantissa, -gap), a.exponent);
  return Make(Scale(a.mantissa, gap) - b.mantissa, b.exponent);
}

BigNumber Multiply(const BigNumber& a, const BigNumber& b) {
  // Two normal mantissas multiply to less than a million, so Make needs at most its short path: 2
  // × 5 at exponents 3 and 3 is (10, 6).
  return Make(a.mantissa * b.mantissa, static_cast<std::int64_t>(a.exponent) + b.exponent);
}

BigNumber Divide(const BigNumber& a, const BigNumber& b) {
  // Tests the mantissa alone, so a zero with a leftover exponent counts as well. Returning here
  // keeps an infinity or NaN from reaching Make, which would log a different line.
  if (b.mantissa == 0.0) {
    engine::Log::Error(engine::Format("BigNumber: division of {0} by zero; result is 0", a.RawValue()));
    return Pair(0.0, 0);
  }
  // Normal mantissas give a quotient above 0.001 and below 1000; those under 1 are moved up a
  // group, as 1 / 4 = 0.25 becomes (250, -3).
  return Make(a.mantissa / b.mantissa, static_cast<std::int64_t>(a.exponent) - b.exponent);
}

std::partial_ordering Compare(const BigNumber& a, const BigNumber& b) {
  const std::int64_t gap = static_cast<std::int64_t>(a.exponent) - b.exponent;
  // With both mantissas in [1, 1000), a lead of three powers settles it: the larger is at least
  // 1000 units of the smaller's power, the other less than 1000. A lead of two does not: (1, 2) is
  // 100 and (999, 0) is more.
  if (a.mantissa >= 1.0 && b.mantissa >= 1.0 && a.mantissa < 1000.0 && b.mantissa < 1000.0 && (gap >= 3 || gap <= -3))
    return gap > 0 ? std::partial_ordering::greater : std::partial_ordering::less;
  if (std::isnan(a.mantissa) || std::isnan(b.mantissa)) return std::partial_ordering::unordered;
  // When one side is zero or the signs differ, the mantissas alone give the order. Scaling could
  // instead push a tiny value to zero and make it equal to zero.
  if (a.mantissa == 0.0 || b.mantissa == 0.0 || (a.mantissa < 0.0) != (b.mantissa < 0.0)) {
    return a.mantissa <=> b.mantissa;
  }
  // Scales the side with the larger exponent up, because multiplying by a small power of ten stays
  // exact for simple digits: (5, 4) against (50, 3) compares 5 × 10 with 50. If the scaling
  // overflows, the infinity still orders correctly.
  if (gap >= 0) return Scale(a.mantissa, gap) <=> b.mantissa;
  return a.mantissa <=> Scale(b.mantissa, -gap);
}

// Writes a value between 0 and 1000 with its suffix and returns true, or returns false with out
// untouched, so that the caller can use the general formatter. Carry tells whether the value may
// move on to the next suffix.
bool FormatWithinGroup(double scaled, bool whole, int index, bool carry, std::string& out) {
  // Written as a negated test so that NaN is refused along with zero, negatives and values that
  // need grouping commas.
  if (!(scaled > 0.0 && scaled < 1000.0)) return false;
  std::uint64_t tenths = 0;
  if (whole) {
    tenths = static_cast<std::uint64_t>(std::nearbyint(scaled)) * 10;
  } else {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &scaled, sizeof bits);
    // The sign bit is clear because scaled is positive, so the shift leaves only the exponent
    // field. Zero there marks a subnormal, which lacks the implied leading bit added below.
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) return false;
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    // The value equals significand / 2^shift. Since scaled is below 1000, shift is at least 43, so
    // shift - 1 below is valid; above 63 the C++ shift would be undefined.
    const int shift = 1075 - biased;
    if (shift > 63) return false;
    // The significand has 53 bits, so ten times it fits easily in 64 and the product is exact.
    const std::uint64_t times10 = significand * 10;
    // The shift gives the whole tenths, and the highest bit cut off is the half, so exact halves
    // round up. For 1.25 the product is 12.5 × 2^52: 12 tenths plus 1 gives 13, shown as 1.3.
    tenths = (times10 >> shift) + ((times10 >> (shift - 1)) & 1);
  }
  if (tenths == 0) return false;
  // 10000 tenths are 1000.0, which belongs to the next group: 999.96 with K becomes 1 with M,
  // without a decimal. After the last suffix there is nothing to move to, and the general
  // formatter prints 1,000.0 instead.
  if (tenths >= 10000) {
    if (!carry || index >= BigNumber::kSuffixCount - 1) return false;
    ++index;
    tenths = 10;
    whole = true;
  }
  // At most three digits, a point and one more digit are written, so 16 bytes are ample. No
  // terminator is needed, since the text is appended by its two ends.
  char buffer[16];
  char* p = buffer;
  const auto units = static_cast<unsigned>(tenths / 10);
  if (units >= 100) *p++ = static_cast<char>('0' + units / 100);
  // The test is on units, not on the tens digit, so the inner zero of 105 is still printed.
  if (units >= 10) *p++ = static_cast<char>('0' + units / 10 % 10);
  *p++ = static_cast<char>('0' + units % 10);
  if (!whole) {
    *p++ = '.';
    *p++ = static_cast<char>('0' + tenths % 10);
  }
  out.append(buffer, p);
  out.append(BigNumber::suffixes[static_cast<std::size_t>(index)]);
  return true;
}

// Picks a suffix and scales the mantissa to it, decides whether a decimal is shown, then tries the
// short path above. Negative values and those of 1000 or more end at the general formatter, which
// adds the sign and the commas: (-1500, 0) gives -1,500.
std::string ToString(const BigNumber& n) {
  // 0.05 is the smallest size that rounds to a tenth. Testing the full value and not the mantissa
  // also catches a residue kept at a higher exponent, such as -0.00004 at exponent 3, which is
  // -0.04.
  if (std::fabs(Scale(n.mantissa, n.exponent)) < 0.05) return "0";
  int index = 0;
  double scaled = 0.0;
  if (n.exponent >= 0) {
    // Exponents past the table stay at the last suffix: 231 / 3 = 77 is held at 76.
    index = std::min(n.exponent / 3, BigNumber::kSuffixCount - 1);
    scaled = Scale(n.mantissa, n.exponent % 3);
  } else {
    // A negative exponent is applied in full and the index stays 0, so (250, -3) shows as 0.3.
    scaled = Scale(n.mantissa, n.exponent);
  }
  scaled += 0.0;
  // Hides the noise of a float mantissa: 2.7f at exponent 4 scales to about 27.0000005, within the
  // tolerance of 0.000027, so it prints as 27K. The cap of 0.01 keeps large grouped values from
  // losing a real decimal.
  const double tolerance = std::min(std::fabs(scaled) * 1e-6, 0.01);
  const bool whole = std::fabs(scaled - std::nearbyint(scaled)) <= tolerance;
  std::string text;
  if (FormatWithinGroup(scaled, whole, index, n.exponent >= 0, text)) return text;
  text = engine::FormatNumber(scaled, whole ? "N0" : "N1");
  text += BigNumber::suffixes[static_cast<std::size_t>(index)];
  return text;
}

}  // namespace plain

// Prints the mantissa in hexadecimal floating form, which shows each bit; decimal output could
// make two different doubles look alike.
std::string Hex(const BigNumber& n) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%a, %d)", n.mantissa, n.exponent);
  return buffer;
}

// Compares the mantissas as bits. That tells -0.0 from 0.0, which == would not, and lets a NaN
// match the same NaN, which == would refuse.
testing::AssertionResult SamePair(const BigNumber& actual, const BigNumber& expected) {
  std::uint64_t actualBits = 0;
  std::uint64_t expectedBits = 0;
  std::memcpy(&actualBits, &actual.mantissa, sizeof actualBits);
  std::memcpy(&expectedBits, &expected.mantissa, sizeof expectedBits);
  if (actualBits == expectedBits && actual.exponent == expected.exponent) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Hex(actual) << " where the plain form gives " << Hex(expected);
}

// Operands as play and saves make them: normal values across the thousands groups, negatives kept as
// they came, zeros of any split, mantissas set through the fields, exponents at the int extremes, and
// pairs whose sum lands a hair either side of a thousand.
class OperandSource {
 public:
  // The callers pass fixed seeds, so a failing case comes up again on the next run with the same
  // standard library.
  explicit OperandSource(std::uint64_t seed) : rng_(seed) {}

  double Unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }
  int Below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
  double Nudge(double x) {
    // Draws -2, -1, 0 or 1 and moves x by that many neighbouring doubles, counting the steps back
    // to zero.
    for (int steps = Below(4) - 2; steps != 0; steps += steps > 0 ? -1 : 1) {
      x = std::nextafter(x, steps > 0 ? kInf : -kInf);
    }
    return x;
  }

  // A normal mantissa in [1, 1000): uniform, log-uniform, or a boundary value.
  double Mantissa() {
    switch (Below(4)) {
      case 0: return 1.0 + 999.0 * Unit();
      // The power can come out as 1000 itself, which is no longer a normal mantissa, so it is
      // capped at the double just below.
      case 1: return std::min(std::pow(10.0, 3.0 * Unit()), std::nextafter(1000.0, 0.0));
      case 2: {
        const double edges[] = {1.0, 1.5, 2.5, 5.0, 50.0, 999.0, 999.5, 999.95, 999.9999999999999};
        // A nudge may push 1.0 below the range, hence the clamp back into [1, 1000).
        return std::clamp(Nudge(edges[Below(9)]), 1.0, std::nextafter(1000.0, 0.0));
      }
      default: return 1.0 + Below(9990) / 10.0;  // tenths, which round and carry on display
    }
  }

  // Mantissas outside the normal range, as a hand-edited save or the public fields can hold.
  double OddMantissa() {
    const double odd[] = {-1500.0,  -0.002, 5000.0,   0.5,     0.001,  1e300,   -1e300, 1e-310, -1e-310,
                          999999.5, 1e6,    -999.5,   0.99999, 1e-300, 1e308,   -0.0,   0.0,    kInf,
                          -kInf,    kNaN,   123456.0, 2e-3,    -5e-5,  1.0e200, 4e-320, 1.7e308};
    // The bound has to equal the number of entries above; change both together.
    return Nudge(odd[Below(26)]);
  }

  // Two draws in eight lie within 40 of an int limit, where results are held or dropped. Most of
  // the others run from -30 to 239, which covers the suffix table up to its end at 228.
  std::int32_t Exponent() {
    switch (Below(8)) {
      case 0: return kIntMax - Below(40);
      case 1: return kIntMin + Below(40);
      case 2: return -400 + Below(800);
      default: return -30 + Below(270);
    }
  }

  // Mostly 0 to 30, where both operands matter. The others reach the edge of the double range near
  // 1e308, and gaps of up to 2^32 either way, wider than an int can hold.
  std::int64_t Gap() {
    switch (Below(10)) {
      case 0: return 31 + Below(278);
      case 1: return 305 + Below(30);
      case 2: return static_cast<std::int64_t>(rng_() % (std::uint64_t{1} << 33)) - (std::int64_t{1} << 32);
      default: return Below(31);
    }
  }

  static std::int32_t Clamped(std::int64_t exponent) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(exponent, kIntMin, kIntMax));
  }

  // Of twenty draws one is the plain zero, one a zero of either sign with an exponent, one an odd
  // mantissa, four are negative and thirteen are positive normal numbers.
  BigNumber Operand(std::int32_t exponent) {
    const int kind = Below(20);
    if (kind == 0) return BigNumber::Zero;
    if (kind == 1) return Raw(Below(2) ? 0.0 : -0.0, exponent);
    if (kind == 2) return Raw(OddMantissa(), exponent);
    const double m = Mantissa();
    return kind < 7 ? BigNumber(-m, exponent) : BigNumber(m, exponent);
  }

  // Two operands, their exponents apart by a generated gap in either order.
  std::pair<BigNumber, BigNumber> Operands() {
    const std::int32_t first = Exponent();
    const std::int64_t gap = Gap();
    // Summed in 64 bits and clamped, since the first exponent may already lie at a limit.
    const std::int32_t second = Clamped(static_cast<std::int64_t>(first) + (Below(2) ? gap : -gap));
    if (Below(6) == 0) return Straddling(first);
    // Braces evaluate their items from left to right, so the random draws happen in a fixed order;
    // function arguments would not promise that.
    return {Operand(first), Operand(second)};
  }

  // Positive normal operands, zero to three powers apart, whose sum lies next to a thousand.
  std::pair<BigNumber, BigNumber> Straddling(std::int32_t exponent) {
    // Leaves room for the shift of up to 3 subtracted below, so the exponent can't wrap.
    exponent = std::clamp(exponent, kIntMin + 10, kIntMax - 10);
    const int shift = Below(4);
    const double larger = 500.0 + 499.0 * Unit();
    // The smaller operand holds what is missing to 1000, written at a lower exponent: with 950 and
    // a shift of 1 it is 50 × 10 = 500, and 950 + 500 / 10 is 1000 before the nudge.
    double smaller = Nudge((1000.0 - larger) * std::pow(10.0, shift));
    // With 600 and a shift of 1 the value would be 4000; a number from 1 to 2 takes its place so
    // that the operand stays normal.
    if (smaller < 1.0 || smaller >= 1000.0) smaller = 1.0 + Unit();
    BigNumber a = Raw(larger, exponent);
    BigNumber b = Raw(smaller, exponent - shift);
    if (Below(2)) std::swap(a, b);
    return {a, b};
  }

 private:
  std::mt19937_64 rng_;
};

// Runs `fast` and `reference` on the same input and expects the same log lines from both.
template <typename Fast, typename Reference>
testing::AssertionResult SameLogs(engine::LogCapture& capture, Fast fast, Reference reference) {
  capture.Clear();
  fast();
  // Copied before the second Clear, which empties the capture for the reference run.
  const std::vector<std::string> fastLines = capture.Lines();
  capture.Clear();
  reference();
  if (fastLines == capture.Lines()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << fastLines.size() << " log lines where the plain form writes "
                                     << capture.Lines().size();
}

TEST(BigNumberAgreement, ArithmeticAndComparisonMatchThePlainFormBitForBit) {
  engine::LogCapture capture;
  OperandSource source(0x5DEECE66Dull);
  for (int i = 0; i < 200000; ++i) {
    const auto [a, b] = source.Operands();
    // A lambda, so that the text is built only when an assertion fails and not in each of the
    // 200,000 rounds.
    const auto operands = [&a, &b] { return "a " + Hex(a) + ", b " + Hex(b); };
    BigNumber sum, difference, product, quotient;
    ASSERT_TRUE(SameLogs(
        capture, [&] { sum = a + b; }, [&] { plain::Add(a, b); }))
        << operands();
    // SameLogs checks only the log lines, so the plain result is computed again here. Whatever
    // that logs is cleared when the next SameLogs starts.
    ASSERT_TRUE(SamePair(sum, plain::Add(a, b))) << "sum of " << operands();
    ASSERT_TRUE(SameLogs(
        capture, [&] { difference = a - b; }, [&] { plain::Subtract(a, b); }))
        << operands();
    ASSERT_TRUE(SamePair(difference, plain::Subtract(a, b))) << "difference of " << operands();
    ASSERT_TRUE(SameLogs(
        capture, [&] { product = a * b; }, [&] { plain::Multiply(a, b); }))
        << operands();
    ASSERT_TRUE(SamePair(product, plain::Multiply(a, b))) << "product of " << operands();
    ASSERT_TRUE(SameLogs(
        capture, [&] { quotient = a / b; }, [&] { plain::Divide(a, b); }))
        << operands();
    ASSERT_TRUE(SamePair(quotient, plain::Divide(a, b))) << "quotient of " << operands();
    const std::partial_ordering expected = plain::Compare(a, b);
    ASSERT_EQ(a <=> b, expected) << operands();
    // The reverse order is checked as well, because the operands take different branches when
    // swapped.
    ASSERT_EQ(b <=> a, plain::Compare(b, a)) << operands();
    ASSERT_EQ(a == b, expected == 0) << operands();
    ASSERT_EQ(a >= b, expected >= 0) << operands();
    // Uses the pair's own exponent gap, widened to 64 bits, so the scaling is tried inside and far
    // beyond the table.
    const std::int64_t power = static_cast<std::int64_t>(a.exponent) - b.exponent;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(BigNumber::ScaleByPowerOfTen(a.mantissa, power)),
              std::bit_cast<std::uint64_t>(plain::Scale(a.mantissa, power)))
        << operands();
  }
}

TEST(BigNumberAgreement, ConstructorMatchesThePlainFormBitForBit) {
  engine::LogCapture capture;
  OperandSource source(0x2545F4914F6CDD1Dull);
  for (int i = 0; i < 200000; ++i) {
    double mantissa = 0.0;
    switch (source.Below(4)) {
      case 0: mantissa = source.Mantissa() * std::pow(10.0, source.Below(12) - 6); break;
      case 1: mantissa = source.OddMantissa(); break;
      case 2:  // a product or quotient of two normal mantissas
        mantissa = source.Below(2) ? source.Mantissa() * source.Mantissa() : source.Mantissa() / source.Mantissa();
        break;
      default:
        // Fills the sign, the exponent and most of the fraction with random bits, so this case
        // also yields subnormals, infinities and NaNs.
        mantissa = std::bit_cast<double>(static_cast<std::uint64_t>(source.Below(1 << 30)) << 34 |
                                         static_cast<std::uint64_t>(source.Below(1 << 30)));
        break;
    }
    if (source.Below(4) == 0) mantissa = -mantissa;
    std::int64_t exponent = source.Exponent();
    // Goes past the int range in both directions, which the constructor's 64-bit exponent permits
    // and must hold or drop.
    if (source.Below(8) == 0) exponent += source.Gap() * 4;
    BigNumber made;
    ASSERT_TRUE(SameLogs(
        capture, [&] { made = BigNumber(mantissa, exponent); }, [&] { plain::Make(mantissa, exponent); }))
        << testing::PrintToString(mantissa) << " e" << exponent;
    ASSERT_TRUE(SamePair(made, plain::Make(mantissa, exponent)))
        << testing::PrintToString(mantissa) << " e" << exponent;
  }
}

TEST(BigNumberAgreement, DisplayMatchesThePlainForm) {
  OperandSource source(0x9E3779B97F4A7C15ull);
  // The fixed cases sit on the edges: zeros of several splits, tenths that carry with and without
  // a next suffix, the 0.05 limit, exponents past the table, and non-finite or subnormal
  // mantissas.
  std::vector<BigNumber> numbers = {
      BigNumber::Zero,       Raw(-0.0, 0),         Raw(0, 12),
      BigNumber(999.95, 0),  BigNumber(999.95, 3), BigNumber(999.95, 228),
      BigNumber(1, 228),     BigNumber(1, 231),    BigNumber(999.96, 225),
      BigNumber(-999.96, 3), Raw(9.9996, 5),       Raw(99.996, 4),
      BigNumber(5, -2),      BigNumber(-5, -2),    BigNumber(1, kIntMax),
      Raw(1, kIntMin),       BigNumber(1, 400),    Raw(-1500, 0),
      Raw(1e6, 3),           Raw(kNaN, 3),         Raw(kInf, 0),
      Raw(1e-310, 0),
  };
  for (int i = 0; i < 60000; ++i) {
    // Nine in ten exponents run from -8 to 241, from values that show as 0 to past the last
    // suffix.
    const std::int32_t exponent = source.Below(10) == 0 ? source.Exponent() : -8 + source.Below(250);
    double mantissa = source.Mantissa();
    if (source.Below(3) == 0) {
      // A tenth and a half, give or take an ulp, at each offset within the group.
      mantissa = source.Nudge((source.Below(9999) + 0.5) / 10.0 / std::pow(10.0, source.Below(3)));
    }
    if (source.Below(4) == 0) mantissa = -mantissa;
    // Raw in both cases, so the mantissas reach the display without being normalised first.
    numbers.push_back(source.Below(8) == 0 ? Raw(source.OddMantissa(), exponent) : Raw(mantissa, exponent));
  }
  for (const BigNumber& n : numbers) {
    ASSERT_EQ(n.ToString(), plain::ToString(n)) << Hex(n);
  }
}

}  // namespace
}  // namespace game
