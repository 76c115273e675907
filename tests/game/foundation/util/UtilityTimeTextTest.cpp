// Duration, date and clock texts of Utility.
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/FakeClockSource.h"
#include "engine/time/TimeSpan.h"

#include "game/foundation/util/Utility.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Fixes the exact texts and dates that the time helpers produce, mostly through tables of inputs
// and expected results. Spans, float seconds and dates each have their own formatting rules, and
// the edge cases cover signs, rounding, overflow and values that are not finite. Where a helper
// refuses or limits its input, a log capture checks that this was reported as well. Dates are
// passed in as fixed values, and the one helper that reads the clock runs against a fake one.
struct SpanCase {
  const char* label;
  TimeSpan span;
  int maxParams;
  const char* expected;
};

TEST(UtilityTimeText, ParseTimeSpanPicksItsFormatByUnitCount) {
  // TimeSpan takes hours, minutes and seconds when given three numbers, and days first when given
  // four. A count of 2 shows the two largest units that fit, so one day and 30 minutes gives "1d
  // 00h" and the minutes are lost. A count of 1 leaves out the days. Negative parts do not count
  // as present when the format is picked, which is why minus one hour and five seconds shows as
  // "00m 05s".
  const SpanCase cases[] = {
      {"2: one day 0 h 30 min", TimeSpan(1, 0, 30, 0), 2, "1d 00h"},
      {"2: 45 min 5 s", TimeSpan(0, 45, 5), 2, "45m 05s"},
      {"2: 2 h 7 min", TimeSpan(2, 7, 0), 2, "02h 07m"},
      {"2: zero", TimeSpan::Zero(), 2, "00m 00s"},
      {"3: 2 h 7 min 9 s", TimeSpan(2, 7, 9), 3, "02h 07m 09s"},
      {"3: 12 days 5 h 6 min", TimeSpan(12, 5, 6, 7), 3, "12d 05h 06m"},
      {"3: zero", TimeSpan::Zero(), 3, "00h 00m 00s"},
      {"3: negative drops the sign", TimeSpan(-2, -7, -9), 3, "02h 07m 09s"},
      {"2: negative one hour shows minutes", TimeSpan(-1, 0, -5), 2, "00m 05s"},
      {"1: always hours, minutes, seconds", TimeSpan(3, 4, 5, 6), 1, "04h 05m 06s"},
      {"3: the longest span", TimeSpan::MaxValue(), 3, "10675199d 02h 48m"},
      {"2: fractions are cut, not rounded", TimeSpan::FromSeconds(59.9), 2, "00m 59s"},
  };
  for (const SpanCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Utility::ParseTimeSpan(c.span, c.maxParams), c.expected);
  }
}

TEST(UtilityTimeText, ParseTimeSpanWithAFormatUsesTheCallersPattern) {
  // All four placeholders use argument 0, the span. The percent sign lets a single d stand as a
  // pattern of its own, giving the days without padding.
  EXPECT_EQ(Utility::ParseTimeSpan(TimeSpan(1, 2, 3, 4), "{0:%d}:{0:hh}:{0:mm}:{0:ss}"), "1:02:03:04");
}

struct FloatCase {
  float seconds;
  const char* expected;
};

TEST(UtilityTimeText, ConvertFloatToTimeWritesOnlyNonZeroUnits) {
  // Seconds are rounded after hours and minutes have been split off and do not carry: 3599.6 is 59
  // minutes and 59.6 s, written "59m 60s". Zero, and negative zero, still give "0s", while a value
  // below zero gives an empty text.
  const FloatCase cases[] = {
      {0.0f, "0s"}, {3600.0f, "1h"}, {3661.0f, "1h 1m 1s"}, {59.6f, "60s"}, {3599.6f, "59m 60s"},  {900.0f, "15m"},
      {-1.0f, ""},  {-3600.0f, ""},  {-0.0f, "0s"},         {0.4f, "0s"},   {7322.0f, "2h 2m 2s"},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(Utility::ConvertFloatToTime(c.seconds), c.expected);
  }
}

TEST(UtilityTimeText, ConvertFloatToTimeWithoutSecondsKeepsMinutesUnderAnHour) {
  // Seconds are cut here, so 59 s is "0m". Minutes that are zero appear only when there are no
  // hours to show: 3600 s is "1h".
  const FloatCase cases[] = {
      {59.0f, "0m"}, {5400.0f, "1h 30m"}, {3600.0f, "1h"}, {0.0f, "0m"}, {-5.0f, ""}, {7260.0f, "2h 1m"},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(Utility::ConvertFloatToTimeWithoutSeconds(c.seconds), c.expected);
  }
}

TEST(UtilityTimeText, ConvertFloatToTimeSaturatesHoursBeyondTheIntRange) {
  engine::LogCapture capture;
  // 1e16 s are about 2.8e12 hours: the hour count must saturate, not wrap to a negative that hides it.
  EXPECT_EQ(Utility::ConvertFloatToTime(1e16f).substr(0, 11), "2147483647h");
  EXPECT_TRUE(capture.Contains("hours do not fit an int; saturated")) << "the saturation must be logged";
}

TEST(UtilityTimeText, ConvertFloatToTimeOfNonFiniteValuesIsEmptyWithAWarning) {
  engine::LogCapture capture;
  // NaN fails every comparison, so a test for values below zero would not catch it.
  EXPECT_EQ(Utility::ConvertFloatToTime(std::numeric_limits<float>::quiet_NaN()), "");
  EXPECT_EQ(Utility::ConvertFloatToTimeWithoutSeconds(std::numeric_limits<float>::infinity()), "");
  EXPECT_EQ(capture.Count("is not a finite number"), 2);
}

TEST(UtilityTimeText, DateTextsUseTheInvariantForms) {
  const DateTime afternoon(2024, 3, 7, 14, 5, 9);
  EXPECT_EQ(Utility::GetPlayerPrefsSaveString(afternoon), "03/07/2024 14:05:09");
  EXPECT_EQ(Utility::ParseDateString(afternoon), "07-03-2024 02:05 PM");
  // In the 12-hour form the half hour after midnight is 12:30 AM, not 00:30.
  EXPECT_EQ(Utility::ParseDateString(DateTime(2024, 12, 31, 0, 30, 0)), "31-12-2024 12:30 AM");
  DateTime parsed;
  // The reader has to take the month first, as the writer does; otherwise 03/07 would come back as
  // 3 July.
  ASSERT_TRUE(DateTime::TryParse(Utility::GetPlayerPrefsSaveString(afternoon), parsed));
  EXPECT_EQ(parsed, afternoon) << "saved stamps must read back to the same second";
}

TEST(UtilityTimeText, GetUnixTimestampCountsWholeSecondsOfTheRealUtcClock) {
  // The local zone is 5 h 30 min ahead of UTC; counting it would shift the result by 19800 s.
  engine::ScopedFakeClock clock(DateTime(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc), TimeSpan(5, 30, 0));
  clock->SetUtcNowTicks(DateTime(2024, 1, 1, 0, 0, 0).Ticks() + 9'999'999);  // 0.9999999 s past the minute
  // 19723 days of 86400 s lie between the start of 1970 and this date.
  EXPECT_EQ(Utility::GetUnixTimestamp(), 1704067200) << "the local offset must not count; fractions are dropped";
}

// A type known only to this test: the overload accepts anything with these three members.
struct Duration {
  int hours;
  int minutes;
  int seconds;
};

TEST(UtilityTimeText, AddTimeDurationAddsHoursMinutesAndSeconds) {
  const DateTime start(2024, 2, 28, 23, 0, 0);
  // 61 s carry into the minutes and 60 minutes into the hours, so 2 h 0 min 1 s are added in all.
  EXPECT_EQ(Utility::AddTimeDuration(start, 1, 59, 61), DateTime(2024, 2, 29, 1, 0, 1)) << "2024 has a 29 February";
  EXPECT_EQ(Utility::AddTimeDuration(start, Duration{-23, 0, 0}), DateTime(2024, 2, 28, 0, 0, 0));
}

TEST(UtilityTimeText, GetUpcomingTimeGivesTodayUntilThePointHasPassed) {
  struct Case {
    DateTime now;
    DateTime expected;
  };
  // The point itself still counts as today, and one second later the answer moves to tomorrow. The
  // last row carries across month and year.
  const Case cases[] = {
      {DateTime(2024, 5, 10, 7, 59, 59), DateTime(2024, 5, 10, 8, 0, 0)},
      {DateTime(2024, 5, 10, 8, 0, 0), DateTime(2024, 5, 10, 8, 0, 0)},
      {DateTime(2024, 5, 10, 8, 0, 1), DateTime(2024, 5, 11, 8, 0, 0)},
      {DateTime(2024, 12, 31, 23, 0, 0), DateTime(2025, 1, 1, 8, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now.ToString());
    EXPECT_EQ(Utility::GetUpcomingTime(8, 0, c.now), c.expected);
  }
}

TEST(UtilityTimeText, GetUpcomingTimeRefusesATimeOutsideTheDay) {
  engine::LogCapture capture;
  const DateTime now(2024, 5, 10, 7, 0, 0);
  // Hour 24 is already out of range; a refused time returns the given moment unchanged, with one
  // log entry for each call.
  EXPECT_EQ(Utility::GetUpcomingTime(24, 0, now), now);
  EXPECT_EQ(Utility::GetUpcomingTime(8, -1, now), now);
  EXPECT_EQ(capture.Count("is not a time of day"), 2);
}

}  // namespace
}  // namespace game
