// Invariant number text: shortest round-trip floats, standard and custom formats, exact-value rounding.
#include "engine/text/NumberFormat.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TextNumberFormat, ShortestFloatText) {
  struct Case {
    float value;
    const char* text;
  };
  // The text has the fewest digits that read back as the same float. Large values turn to an
  // exponent when their integer digits outnumber both 7 and the significant digits: 1e7 has eight
  // against one and becomes 1E+07, while 12345678 has eight of each and stays plain. Small values
  // turn between 0.0001 and 1e-5.
  const Case cases[] = {
      {0.1f, "0.1"},
      {100.0f, "100"},
      {1.5f, "1.5"},
      {3.4028235e38f, "3.4028235E+38"},
      {1e7f, "1E+07"},
      {1234567.0f, "1234567"},
      {16777216.0f, "16777216"},
      {12345678.0f, "12345678"},
      {0.0001f, "0.0001"},
      {1e-5f, "1E-05"},
      {-0.0f, "-0"},
      {0.0f, "0"},
      {1.0f / 3.0f, "0.33333334"},
      {-2.5e-7f, "-2.5E-07"},
      {1.17549435e-38f, "1.1754944E-38"},
      {1e-45f, "1E-45"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToString(c.value), c.text);
    // An empty spec, "R" and "G" without a precision must all agree with ToString.
    EXPECT_EQ(FormatNumber(c.value, ""), c.text);
    EXPECT_EQ(FormatNumber(c.value, "R"), c.text);
    EXPECT_EQ(FormatNumber(c.value, "G"), c.text);
  }
}

TEST(TextNumberFormat, ShortestDoubleText) {
  struct Case {
    double value;
    const char* text;
  };
  // The same rule with a limit of 15: 1e14 has 15 integer digits and stays plain, 1e15 has 16 and
  // does not. The sum 0.1 + 0.2 needs 17 digits to differ from 0.3, so they are all printed.
  const Case cases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e15, "1E+15"},
      {1e14, "100000000000000"},
      {123456789012345680.0, "1.2345678901234568E+17"},
      {1234567890123456.8, "1234567890123456.8"},
      {0.0001, "0.0001"},
      {1e-5, "1E-05"},
      {-0.0, "-0"},
      {1e7, "10000000"},
      {1.7976931348623157e308, "1.7976931348623157E+308"},
      {5e-324, "5E-324"},
      {-123.456, "-123.456"},
      {1e100, "1E+100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToString(c.value), c.text);
    EXPECT_EQ(FormatNumber(c.value, "R"), c.text);
  }
}

TEST(TextNumberFormat, NonFiniteValuesIgnoreTheFormat) {
  // Standard and custom specs are both included, as neither kind may add digits, separators or a
  // percent sign to these words.
  const char* specs[] = {"", "N2", "F0", "E3", "G15", "P", "0.00", "#,##0"};
  for (const char* spec : specs) {
    SCOPED_TRACE(spec);
    EXPECT_EQ(FormatNumber(kNaN, spec), "NaN");
    EXPECT_EQ(FormatNumber(kInf, spec), "Infinity");
    EXPECT_EQ(FormatNumber(-kInf, spec), "-Infinity");
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::quiet_NaN(), spec), "NaN");
  }
}

// Random values must print as text that strtod/strtof read back as the very same bits.
TEST(TextNumberFormat, DefaultTextRoundTrips) {
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 rng(12345);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t bits = rng();
    double d;
    // Copying raw bits reaches all magnitudes, subnormals included, which drawing from a numeric
    // range would hardly do.
    std::memcpy(&d, &bits, sizeof d);
    // Bit patterns for infinity and NaN are skipped, since NaN is unequal even to itself. The
    // float check for that draw is skipped with them.
    if (!std::isfinite(d)) continue;
    std::string text = ToString(d);
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), d) << text;
    // The float takes the low 32 bits of the same draw, so it is unrelated in value to the double.
    auto fbits = static_cast<std::uint32_t>(bits);
    float f;
    std::memcpy(&f, &fbits, sizeof f);
    if (!std::isfinite(f)) continue;
    std::string ftext = ToString(f);
    ASSERT_EQ(std::strtof(ftext.c_str(), nullptr), f) << ftext;
  }
}

struct DoubleCase {
  double value;
  const char* spec;
  const char* text;
};

void ExpectAll(std::initializer_list<DoubleCase> cases) {
  for (const DoubleCase& c : cases) {
    // The trace shows value and spec together, because several cases share an expected text and
    // that text alone would not identify them.
    SCOPED_TRACE(testing::Message() << c.value << " \"" << c.spec << "\"");
    EXPECT_EQ(FormatNumber(c.value, c.spec), c.text);
  }
}

TEST(TextNumberFormat, StandardFormatsOnDoubles) {
  // Without a precision, N, F, C and P use two decimals and E uses six. E writes at least three
  // exponent digits, G at least two, and the case of the letter carries over to the e. G2 turns
  // 100 into 1E+02 because three integer digits exceed the precision of two. Digits past double
  // precision come from the stored value, which is why 1e23 prints as 99999999999999991611392.
  ExpectAll({
      {1234567.891, "N0", "1,234,568"},
      {1234567.891, "N1", "1,234,567.9"},
      {1234567.891, "N", "1,234,567.89"},
      {1234567.891, "n3", "1,234,567.891"},
      {999.5, "N0", "1,000"},
      {-1234.5, "N2", "-1,234.50"},
      {0.5, "N0", "1"},
      {123.0, "N0", "123"},
      {1234.5678, "F2", "1234.57"},
      {1234.5678, "F", "1234.57"},
      {1234.5678, "F0", "1235"},
      {0.0, "F3", "0.000"},
      {1e-10, "F4", "0.0000"},
      {1.0, "F10", "1.0000000000"},
      {1e23, "F0", "99999999999999991611392"},
      {0.1, "F20", "0.10000000000000000555"},
      {0.1, "G15", "0.1"},
      {0.1, "G17", "0.10000000000000001"},
      {123456789012345678.0, "G15", "1.23456789012346E+17"},
      {1234.5678, "G2", "1.2E+03"},
      {0.00001234, "G3", "1.23E-05"},
      {0.0001234, "G3", "0.000123"},
      {100.0, "G2", "1E+02"},
      {1234.5678, "g2", "1.2e+03"},
      {1234.56, "E", "1.234560E+003"},
      {1234.56, "E2", "1.23E+003"},
      {1234.56, "e0", "1e+003"},
      {0.000123, "E3", "1.230E-004"},
      {0.0, "E2", "0.00E+000"},
      {1e200, "E1", "1.0E+200"},
      {0.1234, "P", "12.34 %"},
      {0.1234, "P1", "12.3 %"},
      {12.5, "P0", "1,250 %"},
      {-0.5, "P0", "-50 %"},
      {1234.5, "C",
       "\xC2\xA4"
       "1,234.50"},
      {-1234.5, "C0",
       "(\xC2\xA4"
       "1,235)"},
  });
}

TEST(TextNumberFormat, RoundingUsesExactBinaryValueHalfAwayFromZero) {
  // A tie is judged on the stored value: 0.125 is exact and goes up to 0.13, while 2.675 lies just
  // under the tie and goes down. 2.5 gives 3, where rounding half to even would give 2.
  ExpectAll({
      {0.125, "F2", "0.13"},     // exactly representable tie: away from zero
      {-0.125, "F2", "-0.13"},   //
      {2.5, "N0", "3"},          //
      {-2.5, "N0", "-3"},        //
      {3.5, "F0", "4"},          //
      {2.675, "F2", "2.67"},     // really 2.67499999999999982236...
      {1.005, "F2", "1.00"},     // really 1.00499999999999989341...
      {1.015, "F2", "1.01"},     // really 1.01499999999999990230...
      {0.375, "F2", "0.38"},     //
      {9.995, "N2", "9.99"},     // really 9.99499999999999921840...
      {9.9951, "N2", "10.00"},   // carry into a new integer digit
      {0.5, "F0", "1"},          //
      {1.45, "E1", "1.4E+000"},  // really 1.4499999999999999556
      {1.25, "E1", "1.3E+000"},
  });
}

TEST(TextNumberFormat, NegativeZeroAndNegativesRoundingToZeroKeepTheSign) {
  // The sign comes from the value and not from the rounded digits: -0.004 as P0 is -0.4 percent,
  // which rounds to 0 and prints as "-0 %".
  ExpectAll({
      {-0.001, "F2", "-0.00"},
      {-0.001, "N0", "-0"},
      {-0.0, "F1", "-0.0"},
      {-0.0, "", "-0"},
      {-0.0, "E1", "-0.0E+000"},
      {-0.004, "P0", "-0 %"},
  });
}

TEST(TextNumberFormat, BigValues) {
  // The literal 9007199254740993 is 2^53 + 1, which a double cannot hold. It is stored as ...992,
  // and the text shows the stored number.
  ExpectAll({
      {1e21, "N0", "1,000,000,000,000,000,000,000"},
      {1e21, "", "1E+21"},
      {1.7976931348623157e308, "E3", "1.798E+308"},
      {123456789012.0, "N0", "123,456,789,012"},
      {-9007199254740993.0, "N0", "-9,007,199,254,740,992"},
  });
  std::string huge = FormatNumber(1.7976931348623157e308, "N0");
  // 309 digits divide evenly into groups of three, so the first group is a full "179" and there
  // are 103 groups with 102 separators.
  EXPECT_EQ(huge.substr(0, 10), "179,769,31");
  EXPECT_EQ(huge.size(), 309u + 102u) << "309 digits with 102 group separators";
}

TEST(TextNumberFormat, CustomFormats) {
  // A 0 forces a digit and a # prints one only if it is significant, so zero under "#" is empty
  // and 0.25 under "#.##" has no leading zero. A comma after the last digit place divides by 1000:
  // 1234567 under "#,##0,K" becomes 1234.567 and prints 1,235K. Sections split by semicolons serve
  // positive, negative and zero values. Two integer places before E shift the exponent, so 1234 is
  // 12.34E+2.
  ExpectAll({
      {7.0, "0", "7"},
      {7.0, "00", "07"},
      {7.0, "000", "007"},
      {1234.0, "00", "1234"},
      {1.26, "0.0", "1.3"},
      {1.5, "0.00", "1.50"},
      {0.0, "#", ""},
      {0.0, "0", "0"},
      {1.5, "#.##", "1.5"},
      {0.25, "#.##", ".25"},
      {1234567.891, "#,##0", "1,234,568"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {12.0, "#,##0.00", "12.00"},
      {1.5, "0.#", "1.5"},
      {2.0, "0.#", "2"},
      {0.256, "0%", "26%"},
      {0.256, "0.0 %", "25.6 %"},
      {1234567.0, "#,##0,K", "1,235K"},
      {1234567890.0, "0,,", "1235"},
      {1234567890.0, "(###) ###-####", "(123) 456-7890"},
      {5.0, "+0;-0", "+5"},
      {-5.0, "+0;-0", "-5"},
      {-5.0, "0;(0)", "(5)"},
      {0.0, "+0;-0;zero", "zero"},
      {-0.001, "0.0;(0.0);nil", "nil"},  // rounds to zero, so the zero section applies
      {-0.001, "0.00", "0.00"},          // no "-0" for custom formats
      {-3.0, "0;", "-3"},                // empty negative section falls back to the first, with sign
      {1234.0, "0.00E+00", "1.23E+03"},
      {0.00123, "0.0e0", "1.2e-3"},
      {1234.0, "00.00E+0", "12.34E+2"},
      {42.0, "'#'0", "#42"},
      {42.0, "\\#0\\%", "#42%"},
      {42.0, "\"value: \"0", "value: 42"},
      {-42.0, "0 'units'", "-42 units"},
      {2.675, "0.00", "2.68"},  // custom formats first round to 15 significant digits, as .NET does
      {0.1 + 0.2, "0.0000000000000000", "0.3000000000000000"},
      {1.5, ".00", "1.50"},
  });
}

TEST(TextNumberFormat, FloatUsesItsOwnPrecision) {
  // The nearest float to 0.1 is about 0.10000000149, so nine significant digits end in 1 and ten
  // decimals end in 15. Widening to double keeps that value, and the custom format must still know
  // that the source was a float.
  EXPECT_EQ(FormatNumber(0.1f, "G9"), "0.100000001") << "exact float value, not the double 0.1";
  EXPECT_EQ(FormatNumber(0.1f, "F10"), "0.1000000015");
  EXPECT_EQ(FormatNumber(0.1f, "0.0000000000"), "0.1000000000") << "custom rounds a float to 7 digits first";
  EXPECT_EQ(FormatNumber(2.5f, "N0"), "3");
  EXPECT_EQ(FormatNumber(1234567.0f, "N0"), "1,234,567");
}

TEST(TextNumberFormat, Integers) {
  struct Case {
    std::string text;
    const char* expected;
  };
  // D pads the digits and leaves the sign out of the width, so -5 becomes -05. X shows two's
  // complement in the width of the argument's type: -1 gives 8 digits as int and 16 as int64.
  // INT64_MIN has no positive counterpart in its type, so plain negation would overflow.
  // UINT64_MAX has more digits than a double keeps, so a detour through one would change the text.
  const Case cases[] = {
      {FormatNumber(5, "D2"), "05"},
      {FormatNumber(-5, "D2"), "-05"},
      {FormatNumber(12345, "D2"), "12345"},
      {FormatNumber(0, "D"), "0"},
      {FormatNumber(INT64_MIN, "D"), "-9223372036854775808"},
      {FormatNumber(UINT64_MAX, "N0"), "18,446,744,073,709,551,615"},
      {FormatNumber(INT64_MIN, "N0"), "-9,223,372,036,854,775,808"},
      {FormatNumber(1234567, "N"), "1,234,567.00"},
      {FormatNumber(255, "X"), "FF"},
      {FormatNumber(255, "x4"), "00ff"},
      {FormatNumber(-1, "X"), "FFFFFFFF"},
      {FormatNumber(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF"},
      {FormatNumber(std::int16_t{-2}, "X"), "FFFE"},
      {FormatNumber(12345, "G3"), "1.23E+04"},
      {FormatNumber(12345, "G"), "12345"},
      {FormatNumber(12345, "E2"), "1.23E+004"},
      {FormatNumber(25, "P0"), "2,500 %"},
      {FormatNumber(7, "000"), "007"},
      {FormatNumber(-7, "+0;-0"), "-7"},
      {FormatNumber(1234567, "#,##0"), "1,234,567"},
      {FormatNumber(15, "F1"), "15.0"},
      {FormatNumber(25, "N0"), "25"},
      {FormatNumber(999999999999999999LL, "0"), "999999999999999999"},  // integers skip the 15-digit pre-round
      {ToString(-42), "-42"},
      {ToString(INT64_MAX), "9223372036854775807"},
      {ToString(std::uint8_t{200}), "200"},
      {ToString(true), "True"},
      {ToString(false), "False"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.text, c.expected);
  }
}

TEST(TextNumberFormat, BadStandardFormatsLogAndUseDefaultText) {
  struct Case {
    std::string text;
    const char* expected;
  };
  // The capture has to exist before the array, since the log lines are written while the cases are
  // initialised.
  LogCapture capture;
  // D and X are for integers and are refused for 1.5, Z and Q3 name no format, and F1000 asks for
  // too much precision. The value still comes out in its default form, so a bad spec loses no
  // data.
  const Case cases[] = {
      {FormatNumber(1.5, "D2"), "1.5"},    {FormatNumber(1.5, "X"), "1.5"}, {FormatNumber(1.5, "Z"), "1.5"},
      {FormatNumber(1.5, "F1000"), "1.5"}, {FormatNumber(42, "Q3"), "42"},
  };
  // One log line per case: five cases, five lines.
  EXPECT_EQ(capture.Count("FormatNumber:"), static_cast<int>(std::size(cases)));
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

}  // namespace
}  // namespace engine
