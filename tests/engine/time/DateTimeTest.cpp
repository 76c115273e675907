// DateTime calendar math, saturation at the ends, formats and parsing (round trips through "o").
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/time/FakeClockSource.h"

namespace engine {
namespace {

// 2026-12-30 06:27:25.1234567 as a wall-clock value of the given kind.
DateTime Sample(DateTimeKind kind) { return DateTime(2026, 12, 30, 6, 27, 25, 123, kind).AddTicks(4567); }

// The sample's fraction is 123 ms plus 4567 ticks. Millisecond gives only the 123, while TimeOfDay
// keeps the full 1,234,567 ticks.
TEST(TimeDateTime, ComponentsAndCalendar) {
  DateTime d = Sample(DateTimeKind::Unspecified);
  EXPECT_EQ(d.Year(), 2026);
  EXPECT_EQ(d.Month(), 12);
  EXPECT_EQ(d.Day(), 30);
  EXPECT_EQ(d.Hour(), 6);
  EXPECT_EQ(d.Minute(), 27);
  EXPECT_EQ(d.Second(), 25);
  EXPECT_EQ(d.Millisecond(), 123);
  EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Wednesday);
  // 2026 has 365 days, so 30 December is day 364.
  EXPECT_EQ(d.DayOfYear(), 364);
  EXPECT_EQ(d.Date(), DateTime(2026, 12, 30));
  EXPECT_EQ(d.TimeOfDay(), TimeSpan(6, 27, 25) + TimeSpan::FromTicks(1234567));

  // Tick 0 is 0001-01-01, a Monday in the Gregorian calendar extended backwards. This pins the
  // starting point for weekday math.
  EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366) << "2000 is a 400-year leap year";
  EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
  EXPECT_EQ(DateTime::MaxValue().Day(), 31);
  // This is the last tick of 9999-12-31, one less than the count at which year 10000 would begin.
  EXPECT_EQ(DateTime::MaxValue().Ticks(), 3155378975999999999);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);

  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  // 1900 divides by 100 but not by 400, so it is a common year, while 2000 passes the 400 rule.
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
}

TEST(TimeDateTime, InvalidComponentsLogAndGiveMinValue) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
  };
  // Each row breaks one component and keeps the others valid: 29 February in a common year, month
  // 13, year 0, hour 24, minute 60 and millisecond 1000. Nothing rolls over into the next unit.
  const Case cases[] = {{2023, 2, 29, 0, 0, 0, 0}, {2026, 13, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},
                        {2026, 1, 1, 24, 0, 0, 0}, {2026, 1, 1, 0, 60, 0, 0}, {2026, 1, 1, 0, 0, 0, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s);
    LogCapture capture;
    // Utc is passed in, yet the result must be Unspecified: bad input drops the requested kind as
    // well as the date, giving the same value as MinValue.
    DateTime d(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms, DateTimeKind::Utc);
    EXPECT_EQ(d.Ticks(), 0);
    EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(capture.Count("DateTime: invalid components"), 1);
  }
  LogCapture capture;
  // These are the first tick counts outside each end of the range. Each constructor call logs its
  // own message, hence the count of 2.
  EXPECT_EQ(DateTime(DateTime::kMaxTicks + 1).Ticks(), 0);
  EXPECT_EQ(DateTime(-1).Ticks(), 0);
  EXPECT_EQ(capture.Count("out of range"), 2);
}

TEST(TimeDateTime, CalendarArithmetic) {
  DateTime jan31(2028, 1, 31, 10, 0, 0);
  // AddMonths keeps the day if the target month has it and otherwise takes that month's last day.
  // From 31 January 2028, +1 gives 29 February, -2 gives 30 November 2027, and +13 gives 28
  // February 2029, a common year. The time of day is untouched.
  EXPECT_EQ(jan31.AddMonths(1), DateTime(2028, 2, 29, 10, 0, 0)) << "day clamps to the leap February";
  EXPECT_EQ(jan31.AddMonths(-2), DateTime(2027, 11, 30, 10, 0, 0));
  EXPECT_EQ(jan31.AddMonths(13), DateTime(2029, 2, 28, 10, 0, 0));
  // AddYears clamps the same way, so a leap day moves to 28 February and not to 1 March.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2026, 3, 1).AddDays(-1), DateTime(2026, 2, 28));
  // Fractions are kept: 36.5 h is one day, 12 hours and 30 minutes.
  EXPECT_EQ(DateTime(2026, 1, 1).AddHours(36.5), DateTime(2026, 1, 2, 12, 30, 0));
  // 1e-7 s is exactly one tick, the smallest step, and it must not be rounded away.
  EXPECT_EQ(DateTime(2026, 1, 1).AddSeconds(0.0000001).Ticks() - DateTime(2026, 1, 1).Ticks(), 1);
  EXPECT_EQ(DateTime(2026, 1, 2) - DateTime(2026, 1, 1, 12, 0, 0), TimeSpan(12, 0, 0));
  EXPECT_EQ(DateTime(2026, 1, 1, DateTimeKind::Local).AddDays(1).Kind(), DateTimeKind::Local);
}

TEST(TimeDateTime, ComparisonsIgnoreKind) {
  // Equality looks at ticks alone. That is why the round-trip tests below check Kind separately:
  // an EXPECT_EQ on two DateTime values would pass with the wrong kind.
  DateTime utc = Sample(DateTimeKind::Utc);
  DateTime local = Sample(DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, local.AddTicks(1));
  EXPECT_GT(utc, DateTime::MinValue());
}

TEST(TimeDateTime, ArithmeticPastTheEndsSaturatesWithOneWarning) {
  // The rows that start from the current time need a fixed year. From 2026, -3000 years falls
  // before year 1 and +8000 years goes past 9999.
  ScopedFakeClock clock;
  struct Case {
    const char* name;
    // The operation is a function pointer so that it runs inside the loop, under that row's own
    // LogCapture. Storing results in the table would log before the capture exists.
    DateTime (*op)();
    DateTime expected;
  };
  // TimeSpan::MinValue is the awkward operand: its magnitude is one tick more than a 64-bit signed
  // value can hold, so subtracting it can't be done by negating it and adding. Subtracting a huge
  // negative span moves forward, so that row ends at MaxValue.
  const Case cases[] = {
      {"MinValue - 1h", [] { return DateTime::MinValue() - TimeSpan::FromHours(1); }, DateTime::MinValue()},
      {"MaxValue + 1 tick", [] { return DateTime::MaxValue().AddTicks(1); }, DateTime::MaxValue()},
      {"MaxValue + TimeSpan::MaxValue", [] { return DateTime::MaxValue() + TimeSpan::MaxValue(); },
       DateTime::MaxValue()},
      {"MinValue + TimeSpan::MinValue", [] { return DateTime::MinValue() + TimeSpan::MinValue(); },
       DateTime::MinValue()},
      {"now - TimeSpan::MinValue", [] { return Clocks::UtcNow() - TimeSpan::MinValue(); }, DateTime::MaxValue()},
      {"AddDays(1e300)", [] { return Clocks::UtcNow().AddDays(1e300); }, DateTime::MaxValue()},
      {"AddYears(-3000) from year 2026", [] { return Clocks::UtcNow().AddYears(-3000); }, DateTime::MinValue()},
      {"AddMonths(INT_MAX)", [] { return Clocks::UtcNow().AddMonths(INT32_MAX); }, DateTime::MaxValue()},
      {"AddYears(8000)", [] { return Clocks::UtcNow().AddYears(8000); }, DateTime::MaxValue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    EXPECT_EQ(c.op(), c.expected);
    EXPECT_EQ(capture.Count("saturated at"), 1) << "one warning line per saturating operation";
    // The total is checked too, so an operation that passes through TimeSpan math must not add a
    // second warning of its own.
    EXPECT_EQ(capture.Lines().size(), 1u);
  }
}

TEST(TimeDateTime, DifferencesAtTheEndsAreExact) {
  ScopedFakeClock clock;
  LogCapture capture;
  // The whole DateTime range is about 3.16e18 ticks, well inside the 9.22e18 a TimeSpan can hold,
  // so no difference of two dates can saturate.
  EXPECT_EQ((DateTime::MaxValue() - DateTime::MinValue()).Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ((DateTime::MinValue() - DateTime::MaxValue()).Ticks(), -DateTime::kMaxTicks);
  DateTime now = Clocks::UtcNow();
  EXPECT_EQ((now - DateTime::MinValue()).Ticks(), now.Ticks());
  // Adding the distance from MinValue back to MinValue must return the starting value, with no
  // loss of ticks.
  EXPECT_EQ(DateTime::MinValue() + (now - DateTime::MinValue()), now);
  EXPECT_EQ(DateTime::MaxValue() - TimeSpan(DateTime::kMaxTicks), DateTime::MinValue());
  EXPECT_TRUE(capture.Lines().empty()) << "in-range arithmetic must not warn";
}

TEST(TimeDateTime, ZoneConversionUsesClockOffset) {
  // Both components are negative because each carries its own sign: -5 h and -30 min make -05:30.
  // With -5 and +30 the offset would be -04:30. 12:00 UTC therefore becomes 06:30 local.
  ScopedFakeClock clock(DateTime(2026, 6, 1, DateTimeKind::Utc), TimeSpan(-5, -30, 0));
  DateTime utc(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc);
  DateTime local = utc.ToLocalTime();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local, DateTime(2026, 6, 1, 6, 30, 0));
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(DateTime(2026, 6, 1, 6, 30, 0).ToUniversalTime(), utc) << "Unspecified converts as local time";

  LogCapture capture;
  // At -05:30 the local time of tick 0 would lie before the range. Conversion clamps without a log
  // line, unlike the arithmetic operators, as the empty capture at the end confirms.
  EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue()) << "conversion clamps at the ends";
  // The upper end needs a positive offset, since only that pushes MaxValue out of range.
  clock->SetLocalOffset(TimeSpan::FromHours(14));
  EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Utc).ToLocalTime(), DateTime::MaxValue());
  EXPECT_TRUE(capture.Lines().empty());
}

TEST(TimeDateTime, RoundTripFormatPreservesTicksAndKind) {
  struct Case {
    DateTimeKind kind;
    TimeSpan offset;
    const char* text;
  };
  // A Local value writes the clock's offset, a Utc value writes Z, and an Unspecified value writes
  // nothing. The Utc and Unspecified rows use offsets of +9 and -8 to show that the clock has no
  // influence there. A zero offset on a Local value is still +00:00 and not Z, otherwise it would
  // read back as Utc.
  const Case cases[] = {
      {DateTimeKind::Local, TimeSpan::FromHours(1), "2026-12-30T06:27:25.1234567+01:00"},
      {DateTimeKind::Local, TimeSpan(-5, -30, 0), "2026-12-30T06:27:25.1234567-05:30"},
      {DateTimeKind::Local, TimeSpan::Zero(), "2026-12-30T06:27:25.1234567+00:00"},
      {DateTimeKind::Utc, TimeSpan::FromHours(9), "2026-12-30T06:27:25.1234567Z"},
      {DateTimeKind::Unspecified, TimeSpan::FromHours(-8), "2026-12-30T06:27:25.1234567"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The same clock must be active for writing and reading. 06:27 at +01:00 is 05:27 UTC, and
    // only a +1 h offset brings it back to 06:27 local.
    ScopedFakeClock clock(DateTime(2026, 12, 30, DateTimeKind::Utc), c.offset);
    DateTime original = Sample(c.kind);
    std::string text = original.ToString("o");
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(original.ToString("O"), text);
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse(text, parsed));
    EXPECT_EQ(parsed.Ticks(), original.Ticks());
    EXPECT_EQ(parsed.Kind(), c.kind);
    ASSERT_TRUE(DateTime::TryParseExact(text, "o", parsed));
    EXPECT_EQ(parsed.Ticks(), original.Ticks());
    EXPECT_EQ(parsed.Kind(), c.kind);
  }
}

TEST(TimeDateTime, RoundTripAtTheEnds) {
  ScopedFakeClock clock(DateTime(2026, 1, 1, DateTimeKind::Utc), TimeSpan::FromHours(3));
  // The Local MinValue is the hard case: at +03:00 its UTC time would be three hours before year
  // 1. If parsing clamped that UTC time to tick 0 and then added the offset, the result would be
  // 03:00 instead of midnight.
  const DateTime values[] = {DateTime::MinValue(), DateTime::MaxValue(),
                             DateTime::SpecifyKind(DateTime::MaxValue(), DateTimeKind::Utc),
                             DateTime::SpecifyKind(DateTime::MinValue(), DateTimeKind::Local)};
  for (DateTime value : values) {
    std::string text = value.ToString("o");
    SCOPED_TRACE(text);
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse(text, parsed));
    EXPECT_EQ(parsed.Ticks(), value.Ticks());
    EXPECT_EQ(parsed.Kind(), value.Kind());
  }
}

TEST(TimeDateTime, OffsetFromAnotherZoneBecomesLocalTime) {
  ScopedFakeClock clock(DateTime(2026, 1, 1, DateTimeKind::Utc), TimeSpan::FromHours(-5));
  DateTime parsed;
  ASSERT_TRUE(DateTime::TryParse("2026-12-30T06:27:25.5+03:00", parsed));
  EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
  EXPECT_EQ(parsed, DateTime(2026, 12, 29, 22, 27, 25, 500))
      << "06:27+03:00 is 03:27 UTC, 22:27 the day before at -05:00";
}

TEST(TimeDateTime, StandardFormats) {
  ScopedFakeClock clock(DateTime(2026, 1, 1, DateTimeKind::Utc), TimeSpan::FromHours(2));
  DateTime d = Sample(DateTimeKind::Local);
  struct Case {
    const char* format;
    const char* text;
  };
  // Only "U" converts: 06:27 at +2 h is printed as 04:27. "u" and "R" append Z and GMT to the
  // value's own time without shifting it, so a caller who wants true UTC there has to convert
  // first. An empty format means "G".
  const Case cases[] = {
      {"", "12/30/2026 06:27:25"},
      {"G", "12/30/2026 06:27:25"},
      {"g", "12/30/2026 06:27"},
      {"d", "12/30/2026"},
      {"D", "Wednesday, 30 December 2026"},
      {"f", "Wednesday, 30 December 2026 06:27"},
      {"F", "Wednesday, 30 December 2026 06:27:25"},
      {"t", "06:27"},
      {"T", "06:27:25"},
      {"s", "2026-12-30T06:27:25"},
      {"u", "2026-12-30 06:27:25Z"},
      {"U", "Wednesday, 30 December 2026 04:27:25"},
      {"R", "Wed, 30 Dec 2026 06:27:25 GMT"},
      {"M", "December 30"},
      {"Y", "2026 December"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(d.ToString(c.format), c.text);
  }
  EXPECT_EQ(d.ToString(), "12/30/2026 06:27:25");
}

TEST(TimeDateTime, CustomFormats) {
  ScopedFakeClock clock(DateTime(2026, 1, 1, DateTimeKind::Utc), TimeSpan(-3, -30, 0));
  DateTime d = Sample(DateTimeKind::Local);
  // Single-digit parts and an hour of 0 show where padding applies and that midnight is 12 AM on
  // the 12-hour clock.
  DateTime morning(2026, 3, 5, 0, 7, 9, DateTimeKind::Utc);
  struct Case {
    DateTime value;
    const char* format;
    const char* text;
  };
  // A single letter is a standard format, so "d" alone would be the short date; "%d" forces the
  // custom day specifier and gives 30. F drops trailing zeros and, when nothing is left, the point
  // before it: 09 where "fff" gives 09.000. "zz" and "z" write only the hours of -03:30, and K
  // depends on the kind, being empty for Unspecified. Years are padded to the specifier's width,
  // while "yy" and "y" keep the last two digits, so 987 gives 87.
  const Case cases[] = {
      {d, "MM/dd/yyyy HH:mm:ss", "12/30/2026 06:27:25"},
      {d, "yyyy-MM-dd HH:mm:ss", "2026-12-30 06:27:25"},
      {morning, "M/d/yy h:m:s", "3/5/26 12:7:9"},
      {morning, "hh:mm tt", "12:07 AM"},
      {d, "h t", "6 A"},
      {d.AddHours(12), "hh:mm tt", "06:27 PM"},
      {d, "ddd dddd MMM MMMM", "Wed Wednesday Dec December"},
      {d, "fff ffffff fffffff", "123 123456 1234567"},
      {d, "ss.FFFFFFF", "25.1234567"},
      {morning, "ss.FFF", "09"},
      {morning, "ss.fff", "09.000"},
      {d, "K zzz zz z", "-03:30 -03:30 -03 -3"},
      {morning, "K zzz", "Z +00:00"},
      {DateTime::SpecifyKind(d, DateTimeKind::Unspecified), "[K]", "[]"},
      {d, "'Day' d 'of' MMMM", "Day 30 of December"},
      {d, "\"at\" HH\\h", "at 06h"},
      {d, "%d", "30"},
      {d, "%M", "12"},
      {DateTime(987, 6, 5), "yyyy yyyyy yy y", "0987 00987 87 87"},
      {d, "yyyyMMddTHHmmss", "20261230T062725"},
      {d, "g", "12/30/2026 06:27"},
      {d, "gg yyyy", "A.D. 2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(c.value.ToString(c.format), c.text);
  }
}

TEST(TimeDateTime, InvalidFormatsLogAndUseDefault) {
  DateTime d(2026, 12, 30, 6, 27, 25);
  // In order: an unknown single letter, more than seven fraction digits, a quote left open, a
  // backslash with nothing to escape, and a % with no specifier. Each yields the default text and
  // not partial output.
  const char* formats[] = {"Q", "ffffffff", "'open", "HH\\", "%"};
  for (const char* format : formats) {
    SCOPED_TRACE(format);
    LogCapture capture;
    EXPECT_EQ(d.ToString(format), "12/30/2026 06:27:25");
    EXPECT_EQ(capture.Count("DateTime:"), 1);
  }
}

TEST(TimeDateTime, TryParseAcceptedForms) {
  struct Case {
    const char* text;
    DateTime expected;
    DateTimeKind kind;
  };
  // Slashed dates are month first and dashed dates year first, so 1/2/2026 is 2 January. 12:05 AM
  // becomes hour 0, and 1:05 pm becomes 13 whatever the letter case. Outer spaces are ignored and
  // a missing time is midnight. An eighth fraction digit is rounded to the nearest tick: .12345675
  // s is 1234567.5 ticks and becomes 1234568.
  const Case cases[] = {
      {"12/30/2026 06:27:25", DateTime(2026, 12, 30, 6, 27, 25), DateTimeKind::Unspecified},
      {"2026-12-30 06:27:25", DateTime(2026, 12, 30, 6, 27, 25), DateTimeKind::Unspecified},
      {"  2026-12-30T06:27:25Z ", DateTime(2026, 12, 30, 6, 27, 25), DateTimeKind::Utc},
      {"1/2/2026 3:04", DateTime(2026, 1, 2, 3, 4, 0), DateTimeKind::Unspecified},
      {"12/30/2026", DateTime(2026, 12, 30), DateTimeKind::Unspecified},
      {"2026-02-28", DateTime(2026, 2, 28), DateTimeKind::Unspecified},
      {"2026-12-30 06:27:25.5", DateTime(2026, 12, 30, 6, 27, 25, 500), DateTimeKind::Unspecified},
      {"12/30/2026 12:05:00 AM", DateTime(2026, 12, 30, 0, 5, 0), DateTimeKind::Unspecified},
      {"12/30/2026 1:05:00 pm", DateTime(2026, 12, 30, 13, 5, 0), DateTimeKind::Unspecified},
      {"2026-12-30T06:27:25.12345675Z", DateTime(2026, 12, 30, 6, 27, 25).AddTicks(1234568), DateTimeKind::Utc},
  };
  ScopedFakeClock clock;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParse(c.text, parsed));
    EXPECT_EQ(parsed.Ticks(), c.expected.Ticks());
    EXPECT_EQ(parsed.Kind(), c.kind);
  }
}

TEST(TimeDateTime, TryParseRejectsMalformedOrImpossibleText) {
  // Impossible values fail and are not rolled over: 30 February, month 13, hour 24, minute 60. The
  // shape is strict as well: no trailing text, no two-digit year, no year-first date with slashes
  // and no fifth year digit. An hour of 13 contradicts PM.
  const char* cases[] = {"",
                         "tomorrow",
                         "02/30/2026 00:00:00",
                         "2026-13-01",
                         "2026-12-30 24:00:00",
                         "2026-12-30 06:60",
                         "2026-12-30 06:27:25 extra",
                         "12/30/26",
                         "2026/12/30",
                         "2026-12-30T06:27:25+25:00",
                         "10000-01-01",
                         "12/30/2026 13:00 PM"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    DateTime parsed = Sample(DateTimeKind::Utc);
    EXPECT_FALSE(DateTime::TryParse(text, parsed));
  }
}

TEST(TimeDateTime, TryParseExactCustomFormats) {
  // The date matters here: formats that hold only a time take their date from the clock, 14 July
  // 2026. The zero offset keeps the local and UTC dates the same.
  ScopedFakeClock clock(DateTime(2026, 7, 14, 9, 0, 0, DateTimeKind::Utc), TimeSpan::Zero());
  struct Case {
    const char* text;
    const char* format;
    DateTime expected;
  };
  // Two-digit years are split between centuries: 26 is read as 2026 and 75 as 1975. When the
  // format has a month and year but no day, the day is 1. "ss.FFF" also accepts text with neither
  // fraction nor point. Formats without separators work because each specifier takes a fixed
  // number of digits.
  const Case cases[] = {
      {"12/30/2026 06:27:25", "MM/dd/yyyy HH:mm:ss", DateTime(2026, 12, 30, 6, 27, 25)},
      {"2026-12-30 06:27:25", "yyyy-MM-dd HH:mm:ss", DateTime(2026, 12, 30, 6, 27, 25)},
      {"30.12.26", "dd.MM.yy", DateTime(2026, 12, 30)},
      {"30.12.75", "dd.MM.yy", DateTime(1975, 12, 30)},
      {"3/5/2026 7:08 PM", "M/d/yyyy h:mm tt", DateTime(2026, 3, 5, 19, 8, 0)},
      {"20261230062725123", "yyyyMMddHHmmssfff", DateTime(2026, 12, 30, 6, 27, 25, 123)},
      {"06:27:25", "HH:mm:ss.FFF", DateTime(2026, 7, 14, 6, 27, 25)},
      {"06:27:25.5", "HH:mm:ss.FFF", DateTime(2026, 7, 14, 6, 27, 25, 500)},
      {"Wed, 30 Dec 2026", "ddd, dd MMM yyyy", DateTime(2026, 12, 30)},
      {"December 2026", "MMMM yyyy", DateTime(2026, 12, 1)},
      {"day 30 of 12", "'day' d 'of' M", DateTime(2026, 12, 30)},
      {"12/30/2026", "d", DateTime(2026, 12, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DateTime parsed;
    ASSERT_TRUE(DateTime::TryParseExact(c.text, c.format, parsed));
    EXPECT_EQ(parsed.Ticks(), c.expected.Ticks());
  }
  // The empty third field only fills the struct; the loop doesn't read it. The rows fail because
  // seconds are missing, "MM" needs two digits, the weekday disagrees with the date, 2026 has no
  // 29 February, a character is left over, and the text ends before the hour.
  const Case rejected[] = {
      {"12/30/2026 06:27", "MM/dd/yyyy HH:mm:ss", {}},
      {"1/30/2026", "MM/dd/yyyy", {}},
      {"Thu, 30 Dec 2026", "ddd, dd MMM yyyy", {}},  // wrong weekday
      {"2026-02-29", "yyyy-MM-dd", {}},
      {"2026-12-30x", "yyyy-MM-dd", {}},
      {"20261230", "yyyyMMddHH", {}},
  };
  for (const Case& c : rejected) {
    SCOPED_TRACE(c.text);
    DateTime parsed;
    EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, parsed));
  }
}

TEST(TimeDateTime, FormatThenParseExactIsIdentity) {
  ScopedFakeClock clock(DateTime(2026, 1, 1, DateTimeKind::Utc), TimeSpan::FromHours(5));
  struct Case {
    const char* format;
    std::int64_t resolutionTicks;  // finest unit the format writes
  };
  // The 12-hour format can only be reversed because "tt" is present: 23:59 is written as 11:59 PM.
  // The "FFFFFFF" row writes no fraction at all for whole seconds and must still parse.
  const Case cases[] = {{"MM/dd/yyyy HH:mm:ss.fffffff", 1},
                        {"yyyy-MM-dd'T'HH:mm:ss.FFFFFFF", 1},
                        {"dddd d MMMM yyyy hh:mm:ss.fff tt", TimeSpan::kTicksPerMillisecond},
                        {"yyyyMMddHHmmssfffffff", 1},
                        {"yyyy-MM-dd HH:mm", TimeSpan::kTicksPerMinute}};
  // The values cover both ends of the range, a leap day just before midnight, and noon, which the
  // 12-hour format writes as 12 PM.
  const DateTime values[] = {Sample(DateTimeKind::Unspecified), DateTime(1, 1, 1),
                             DateTime(2024, 2, 29, 23, 59, 59, 999), DateTime(2026, 6, 1, 12, 0, 0),
                             DateTime::MaxValue()};
  for (const Case& c : cases) {
    for (DateTime value : values) {
      std::string text = value.ToString(c.format);
      SCOPED_TRACE(text);
      DateTime parsed;
      ASSERT_TRUE(DateTime::TryParseExact(text, c.format, parsed)) << "format " << c.format;
      // Formatting cuts off what it can't show and doesn't round. With "fff" the sample's .1234567
      // loses 4567 ticks, and with "HH:mm" MaxValue comes back as 23:59:00; rounding it up would
      // leave the valid range.
      EXPECT_EQ(parsed.Ticks(), value.Ticks() - value.Ticks() % c.resolutionTicks);
    }
  }
}

}  // namespace
}  // namespace engine
