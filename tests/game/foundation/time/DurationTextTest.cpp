// Countdown texts with two, three or other unit counts.
#include <gtest/gtest.h>

#include "engine/time/TimeSpan.h"
#include "game/foundation/time/DurationText.h"

namespace game {
namespace {

TEST(DurationTextTest, TextsByUnitCount) {
  struct Case {
    engine::TimeSpan span;
    int units;
    const char* text;
  };
  const Case cases[] = {
      {engine::TimeSpan(1, 0, 30, 0), 2, "1d 00h"},
      {engine::TimeSpan(0, 45, 5), 2, "45m 05s"},
      {engine::TimeSpan(2, 7, 0), 2, "02h 07m"},
      {engine::TimeSpan(0, 0, 0), 2, "00m 00s"},
      {engine::TimeSpan(2, 7, 9), 3, "02h 07m 09s"},
      {engine::TimeSpan(3, 4, 5, 6), 3, "3d 04h 05m"},
      {engine::TimeSpan(3, 4, 5, 6), 1, "04h 05m 06s"},    // other counts never show days
      {engine::TimeSpan(0, -45, -5), 2, "45m 05s"},         // the sign is dropped
      {engine::TimeSpan::FromSeconds(59.9), 2, "00m 59s"},  // fractions are cut, not rounded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DurationText::ParseTimeSpan(c.span, c.units), c.text);
  }
  EXPECT_EQ(DurationText::ParseTimeSpan(engine::TimeSpan(2, 7, 9)), "02h 07m 09s") << "default is three units";
}

}  // namespace
}  // namespace game
