// Editor time spans: totals, short texts, date offsets and the asset reader.
#include "game/foundation/time/TimeDuration.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// TimeDuration keeps seconds, minutes and hours as separate parts, exactly as given, without
// carrying 90 minutes into hours. Totals, short texts and date offsets are all worked out from
// those parts. ReadValue fills the parts from JSON and reports a bad one through both its result
// and the log.
TEST(TimeDurationTest, ConstructorTakesSecondsMinutesHoursInThatOrder) {
  const TimeDuration d(5, 10, 2);
  EXPECT_EQ(d.seconds, 5);
  EXPECT_EQ(d.minutes, 10);
  EXPECT_EQ(d.hours, 2);
  const TimeDuration zero;
  EXPECT_EQ(zero.GetTotalSeconds(), 0.0);
}

TEST(TimeDurationTest, TotalsAgreeInSecondsAndAsATimeSpan) {
  struct Case {
    TimeDuration duration;
    double seconds;
  };
  // Each part is weighted and added as it stands: 90 minutes give 90 * 60 = 5400, and one hour
  // with -30 seconds gives 3600 - 30 = 3570.
  const Case cases[] = {
      {TimeDuration(5, 0, 0), 5},      {TimeDuration(10, 5, 0), 310},
      {TimeDuration(0, 30, 2), 9000},  {TimeDuration(0, 90, 0), 5400},  // out-of-range minutes still count
      {TimeDuration(-30, 0, 1), 3570},                                  // negative parts subtract
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds));
    EXPECT_DOUBLE_EQ(c.duration.GetTotalSeconds(), c.seconds);
    EXPECT_DOUBLE_EQ(c.duration.GetTotalTimeSpan().TotalSeconds(), c.seconds);
  }
}

TEST(TimeDurationTest, HugeHoursDoNotOverflowTheSecondsTotal) {
  // 2,000,000 * 3600 is 7.2 billion, over three times what a signed 32-bit int can hold.
  const TimeDuration d(0, 0, 2'000'000);
  EXPECT_DOUBLE_EQ(d.GetTotalSeconds(), 7'200'000'000.0) << "the total must be computed in double, not int";
}

TEST(TimeDurationTest, DefaultTextPicksTheTwoLargestUnits) {
  struct Case {
    TimeDuration duration;
    const char* text;
  };
  // The largest non-zero unit decides the form, and the unit after it is written even when zero,
  // as in 1h 0m. An empty span still reads 0s.
  const Case cases[] = {
      {TimeDuration(5, 0, 0), "5s"},      {TimeDuration(0, 0, 0), "0s"},     {TimeDuration(10, 5, 0), "5m 10s"},
      {TimeDuration(0, 30, 2), "2h 30m"}, {TimeDuration(59, 0, 1), "1h 0m"},  // seconds are dropped once there are
                                                                              // hours
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.duration.GetTimeDurationString(), c.text);
  }
}

TEST(TimeDurationTest, CustomFormatGetsSecondsMinutesHours) {
  // The placeholders follow the constructor order, so {2} is the hours; D2 pads to two digits,
  // turning 2 into 02.
  EXPECT_EQ(TimeDuration(3, 2, 1).GetTimeDurationString("{2}:{1:D2}:{0:D2}"), "1:02:03");
}

TEST(TimeDurationTest, AddToAddsHoursMinutesAndSeconds) {
  const engine::DateTime start(2026, 3, 7, 23, 50, 0);
  // 23:50:00 plus 1:15:30 passes midnight, so the date must move to 8 March as well.
  EXPECT_EQ(TimeDuration(30, 15, 1).AddTo(start), engine::DateTime(2026, 3, 8, 1, 5, 30));
}

TEST(TimeDurationTest, ReaderTakesEachFieldAndKeepsZeroForAbsentOnes) {
  TimeDuration d;
  engine::ReadContext ctx("building.json");
  // The unknown note key is ignored and does not make the read fail.
  ASSERT_TRUE(engine::ReadValue(nlohmann::json::parse(R"({"hours": 1, "seconds": 20, "note": "x"})"), d, ctx));
  EXPECT_EQ(d.hours, 1);
  EXPECT_EQ(d.minutes, 0);
  EXPECT_EQ(d.seconds, 20);
}

TEST(TimeDurationTest, ReaderNamesTheBadFieldAndKeepsTheOthers) {
  engine::LogCapture capture;
  TimeDuration d;
  engine::ReadContext ctx("building.json");
  // A false result does not mean the target is untouched: the hours are already stored, so a
  // caller must check the result before using the span.
  EXPECT_FALSE(engine::ReadValue(nlohmann::json::parse(R"({"hours": 2, "minutes": "ten"})"), d, ctx));
  EXPECT_EQ(d.hours, 2);
  EXPECT_EQ(d.minutes, 0);
  EXPECT_TRUE(capture.Contains("minutes")) << "the error line should name the field";
}

}  // namespace
}  // namespace game
