// TimeSpan components, rounding, text formats and saturation.
#include "engine/time/TimeSpan.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Hours, Minutes and the like return one part of the span, while the Total methods express all of
// it in one unit: 86,400,000 + 7,200,000 + 180,000 + 4,000 + 5 ms is 93,784,005.
TEST(TimeTimeSpan, ComponentsAndTotalsFollowTheSign) {
  TimeSpan span(1, 2, 3, 4, 5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3 / 60.0 + 4 / 3600.0 + 5 / 3600000.0);
  EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 93784005.0);

  // -1.5 h splits into -1 h and -30 min, so the parts add up to the whole again without handling
  // the sign separately.
  TimeSpan negative = -TimeSpan::FromHours(1.5);
  EXPECT_EQ(negative.Hours(), -1);
  EXPECT_EQ(negative.Minutes(), -30) << "components carry the span's sign, as in .NET";
  EXPECT_DOUBLE_EQ(negative.TotalMinutes(), -90.0);
  EXPECT_EQ(negative.Duration(), TimeSpan::FromMinutes(90));

  // Out-of-range components are normalised, not rejected.
  EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0));
}

TEST(TimeTimeSpan, FromDoubleRoundsToNearestTick) {
  // A millisecond is 10,000 ticks, so 1.5 ms is exact and needs no rounding.
  EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15000);
  EXPECT_EQ(TimeSpan::FromSeconds(0.00000015).Ticks(), 2) << "1.5 ticks rounds away from zero";
  // Halves round symmetrically: -1.5 ticks becomes -2, where adding 0.5 and taking the floor would
  // give -1.
  EXPECT_EQ(TimeSpan::FromSeconds(-0.00000015).Ticks(), -2);
  EXPECT_EQ(TimeSpan::FromDays(0.5), TimeSpan(12, 0, 0));
  EXPECT_EQ(TimeSpan::FromMinutes(2.5), TimeSpan(0, 2, 30));
  EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000) << "0.1 s is not exact in binary; rounding must fix it";
}

TEST(TimeTimeSpan, ConstantFormat) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // Days and the fraction are written only when they aren't zero, and the fraction then always has
  // seven digits, so 7 ms is .0070000. A single minus sign covers the whole span. MinValue ends in
  // 8 where MaxValue ends in 7: its magnitude doesn't fit in a signed 64-bit value, so the text
  // can't be built by simply negating the ticks.
  const Case cases[] = {
      {TimeSpan::Zero(), "00:00:00"},
      {TimeSpan(1, 2, 3), "01:02:03"},
      {TimeSpan(3, 4, 5, 6, 7), "3.04:05:06.0070000"},
      {TimeSpan(-(TimeSpan(1, 0, 0, 0).Ticks() + 1)), "-1.00:00:00.0000001"},
      {TimeSpan::FromMilliseconds(-500), "-00:00:00.5000000"},
      {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.span.ToString(), c.text);
    EXPECT_EQ(c.span.ToString("c"), c.text);
  }
}

TEST(TimeTimeSpan, CustomAndGeneralFormats) {
  // The 60 ms show the difference between "fff", which gives 060, and "FFF", which trims it to 06.
  TimeSpan span(2, 3, 4, 5, 60);
  struct Case {
    TimeSpan span;
    const char* format;
    const char* text;
  };
  // Custom formats don't write the sign, so -span with hours and minutes gives 03:04 unless the
  // format adds a literal minus. The escaped point is a literal too and stays when "FFF" writes
  // nothing, giving "05.", whereas DateTime drops its point. "g" trims zeros and leaves out zero
  // days; "G" writes days and seven fraction digits.
  const Case cases[] = {
      {span, "hh\\:mm\\:ss", "03:04:05"},     {span, "h\\:m\\:s", "3:4:5"},
      {span, "d\\.hh\\:mm", "2.03:04"},       {span, "dddd", "0002"},
      {span, "mm\\:ss\\.fff", "04:05.060"},   {span, "ss\\.FFF", "05.06"},
      {TimeSpan(0, 0, 5), "ss\\.FFF", "05."}, {span, "%h", "3"},
      {span, "'took 'm' min'", "took 4 min"}, {-span, "hh\\:mm", "03:04"},
      {-span, "\\-hh\\:mm", "-03:04"},        {span, "g", "2:3:04:05.06"},
      {TimeSpan(0, 1, 2, 3), "g", "1:02:03"}, {span, "G", "2:03:04:05.0600000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(c.span.ToString(c.format), c.text);
  }
}

TEST(TimeTimeSpan, InvalidFormatLogsAndFallsBackToConstant) {
  // Literals must be escaped or quoted here, so the bare colon in "hh:mm" is an error, although
  // DateTime accepts it. The others are too many h or f letters, an open quote and a trailing
  // backslash.
  const char* formats[] = {"hh:mm", "hhh", "ffffffff", "'open", "mm\\"};
  for (const char* format : formats) {
    SCOPED_TRACE(format);
    LogCapture capture;
    EXPECT_EQ(TimeSpan(1, 2, 3).ToString(format), "01:02:03");
    EXPECT_EQ(capture.Count("TimeSpan: invalid format"), 1);
  }
}

TEST(TimeTimeSpan, ArithmeticSaturatesWithOneWarning) {
  struct Case {
    const char* name;
    TimeSpan result;
    TimeSpan expected;
  };
  // The capture must come before the table, because the operations run while the array is being
  // initialised. That is why one count is compared with the number of rows, and why the loop only
  // checks values.
  LogCapture capture;
  const TimeSpan tick(1);
  // Negating MinValue and taking its Duration both overflow by a single tick. Dividing a positive
  // span by zero counts as overflow upwards, and 2,000,000,000 days is far above the limit of
  // 10,675,199.
  const Case cases[] = {
      {"Max + tick", TimeSpan::MaxValue() + tick, TimeSpan::MaxValue()},
      {"Min - tick", TimeSpan::MinValue() - tick, TimeSpan::MinValue()},
      {"Max - Min", TimeSpan::MaxValue() - TimeSpan::MinValue(), TimeSpan::MaxValue()},
      {"-Min", -TimeSpan::MinValue(), TimeSpan::MaxValue()},
      {"Min.Duration", TimeSpan::MinValue().Duration(), TimeSpan::MaxValue()},
      {"FromDays(1e300)", TimeSpan::FromDays(1e300), TimeSpan::MaxValue()},
      {"FromHours(-1e300)", TimeSpan::FromHours(-1e300), TimeSpan::MinValue()},
      {"Max * 2", TimeSpan::MaxValue() * 2.0, TimeSpan::MaxValue()},
      {"day / 0", TimeSpan(1, 0, 0, 0) / 0.0, TimeSpan::MaxValue()},
      {"days ctor", TimeSpan(2'000'000'000, 0, 0, 0), TimeSpan::MaxValue()},
  };
  EXPECT_EQ(capture.Count("saturated"), static_cast<int>(std::size(cases)))
      << "each overflowing operation logs exactly one warning";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.result, c.expected);
  }
}

TEST(TimeTimeSpan, NaNGivesZeroWithError) {
  // NaN has no sign to saturate towards, so it becomes zero and is logged with its own message.
  LogCapture capture;
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
  EXPECT_EQ(capture.Count("NaN"), 1);
}

TEST(TimeTimeSpan, ScalingAndRatio) {
  EXPECT_EQ(TimeSpan::FromMinutes(10) * 1.5, TimeSpan::FromMinutes(15));
  EXPECT_EQ(TimeSpan::FromMinutes(10) / 4.0, TimeSpan(0, 2, 30));
  // Dividing by a number gives a span, but dividing by a span gives a plain ratio: 180 min / 30
  // min is 6.0.
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(3) / TimeSpan::FromMinutes(30), 6.0);
  TimeSpan total;
  total += TimeSpan::FromSeconds(30);
  // 30 s - 45 s crosses zero to -15 s, which must compare as less than Zero and not be clamped
  // there.
  total -= TimeSpan::FromSeconds(45);
  EXPECT_EQ(total, TimeSpan::FromSeconds(-15));
  EXPECT_LT(total, TimeSpan::Zero());
}

}  // namespace
}  // namespace engine
