// Duration texts of Extension: every branch and boundary of the five timer formats.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/TimeSpan.h"

#include "game/foundation/util/Extension.h"

namespace game {
namespace {

using engine::TimeSpan;

// Compares the duration texts of Extension, character by character, with tables of spans. Each
// duration table goes with a formatter's address to ExpectTexts, which calls the formatter once
// per row and labels a failure with the row's name. Rows sit on and next to the points where a
// format changes its units, because the formats differ in whether exactly 24 hours already counts
// as a day. The longest duration and the byte conversion are checked directly.
TimeSpan Hms(int h, int m, int s) { return TimeSpan(h, m, s); }

// The label appears only in failure output; the span is the input and the expected text must match
// exactly, padding included.
struct TextCase {
  const char* label;
  TimeSpan span;
  const char* expected;
};

// Takes a plain function pointer, so a formatter must be static or free, take the span by value
// and return a string.
void ExpectTexts(std::string (*format)(TimeSpan), const std::vector<TextCase>& cases) {
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(format(c.span), c.expected) << "check the branch order and boundaries of this duration text";
  }
}

TEST(ExtensionTimeText, FormateTimeSpanSwitchesToHoursAtSixtyMinutes) {
  // The hour form starts at 60 minutes and counts total hours, so 25 h stays 25 and does not
  // become a day and an hour. Each component carries its own sign: -5 s is 0 minutes and -5
  // seconds, hence "00:-05".
  ExpectTexts(&Extension::FormateTimeSpan, {
                                               {"zero", TimeSpan::Zero(), "00:00"},
                                               {"59 min 59 s", Hms(0, 59, 59), "59:59"},
                                               {"exactly 60 min", Hms(1, 0, 0), "01:00:00"},
                                               {"25 h 3 min 4 s keeps whole hours", Hms(25, 3, 4), "25:03:04"},
                                               {"negative components keep their sign", Hms(0, 0, -5), "00:-05"},
                                               {"three-digit hours", Hms(100, 0, 1), "100:00:01"},
                                           });
}

TEST(ExtensionTimeText, FormateTimeSpanOfTheLongestDurationWritesAllItsHours) {
  // 256,204,778 hours are 922,337,200,800 s, and the 2,885 s left over are 48 min 5 s. Two digits
  // are a minimum width, so the nine-digit hours are written in full.
  EXPECT_EQ(Extension::FormateTimeSpan(TimeSpan::MaxValue()), "256204778:48:05");
}

TEST(ExtensionTimeText, FormateTimeSpanForDaysSwitchesAtExactlyOneDay) {
  // One second below a day still gives the clock form; exactly 24 h gives the day form, which has
  // no seconds. There the hours are what is left after the days: 3 d 4 h shows 04h, not 76h.
  ExpectTexts(&Extension::FormateTimeSpanForDays, {
                                                      {"zero", TimeSpan::Zero(), "00:00"},
                                                      {"23 h 59 min 59 s", Hms(23, 59, 59), "23:59:59"},
                                                      {"exactly 24 h", Hms(24, 0, 0), "01d:00h:00m"},
                                                      {"3 d 4 h 5 min", TimeSpan(3, 4, 5, 0), "03d:04h:05m"},
                                                      {"45 s", Hms(0, 0, 45), "00:45"},
                                                  });
}

TEST(ExtensionTimeText, FormateTimeSpanWithoutColonSwitchesToDaysOnlyAboveOneDay) {
  // Here exactly 24 h keeps the hour form, so the hours must be the total; the hour component of
  // that span is 0. One second more gives the day form, where that second is not shown. -65 s
  // splits into -1 min and -5 s, each padded to two digits after its sign.
  ExpectTexts(&Extension::FormateTimeSpanWithoutColon, {
                                                           {"zero", TimeSpan::Zero(), "00m 00s"},
                                                           {"59 min 59 s", Hms(0, 59, 59), "59m 59s"},
                                                           {"60 min", Hms(1, 0, 0), "01h 00m 00s"},
                                                           {"exactly 24 h", Hms(24, 0, 0), "24h 00m 00s"},
                                                           {"24 h 1 s", Hms(24, 0, 1), "01d 00h 00m"},
                                                           {"-65 s", Hms(0, 0, -65), "-01m -05s"},
                                                       });
}

TEST(ExtensionTimeText, FormateTimeSpanForDaysInTwoDigitCoversEveryBranch) {
  // The two largest units are shown: days and hours above 24 h, hours and minutes from 60 min,
  // else minutes and seconds. The day test looks at the whole span, so 24 h 30 s is already
  // "01d:00h". Negative spans become "00:00", whether the minus sits in the seconds or in the
  // hours.
  ExpectTexts(&Extension::FormateTimeSpanForDaysInTwoDigit, {
                                                                {"exactly 24 h", Hms(24, 0, 0), "24h:00m"},
                                                                {"23 h 59 min", Hms(23, 59, 0), "23h:59m"},
                                                                {"25 h", Hms(25, 0, 0), "01d:01h"},
                                                                {"-5 s", Hms(0, 0, -5), "00:00"},
                                                                {"-2 h", Hms(-2, 0, 0), "00:00"},
                                                                {"59 s", Hms(0, 0, 59), "00:59"},
                                                                {"zero", TimeSpan::Zero(), "00:00"},
                                                                {"exactly 60 min", Hms(1, 0, 0), "01h:00m"},
                                                                {"24 h 0 min 30 s", Hms(24, 0, 30), "01d:00h"},
                                                            });
}

TEST(ExtensionTimeText, FormateTimeSpanForDaysInThreeDigitAddsMinutesToTheDayForm) {
  // Only the day form gains a third unit: 25 h 7 min gives "01d:01h:07m", while 12 h 30 min keeps
  // two.
  ExpectTexts(&Extension::FormateTimeSpanForDaysInThreeDigit, {
                                                                  {"exactly 24 h", Hms(24, 0, 0), "24h:00m"},
                                                                  {"25 h 7 min", Hms(25, 7, 0), "01d:01h:07m"},
                                                                  {"12 h 30 min", Hms(12, 30, 0), "12h:30m"},
                                                                  {"-1 s", Hms(0, 0, -1), "00:00"},
                                                                  {"9 min 8 s", Hms(0, 9, 8), "09:08"},
                                                              });
}

TEST(ExtensionTimeText, ConvertByteToMegaByteDropsTheKilobyteRemainderOnlyForWholeBytes) {
  // The cast picks the whole-byte overload; a plain int would convert equally well to the integer
  // and to the float form, and the call would be ambiguous.
  EXPECT_FLOAT_EQ(Extension::ConvertByteToMegaByte(static_cast<std::int64_t>(1024 * 1024)), 1.0f);
  // 1023 bytes are 0 whole kilobytes; the float form keeps them.
  EXPECT_FLOAT_EQ(Extension::ConvertByteToMegaByte(static_cast<std::int64_t>(1024 * 1024 + 1023)), 1.0f);
  // The extra 1023 bytes add about 0.00098, far more than the few float steps that EXPECT_FLOAT_EQ
  // allows, so losing them would fail.
  EXPECT_FLOAT_EQ(Extension::ConvertByteToMegaByte(1024.0f * 1024.0f + 1023.0f), 1.0f + 1023.0f / 1048576.0f);
  // 5 × 2^40 bytes need more than 32 bits, so the count must stay 64-bit until it has been
  // divided.
  EXPECT_FLOAT_EQ(Extension::ConvertByteToMegaByte(static_cast<std::int64_t>(5) << 40), 5.0f * 1024.0f * 1024.0f);
}

}  // namespace
}  // namespace game
