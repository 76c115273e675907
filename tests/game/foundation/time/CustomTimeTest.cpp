// The game clock: developer offset, UTC, parsing of saved stamps and the boot clock.
#include "game/foundation/time/CustomTime.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Clocks.h"
#include "engine/time/FakeClockSource.h"

#include "game/foundation/time/TimeManager.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// A fake clock fixed at 10:00 UTC, 12:00 local, shows which CustomTime readings carry the
// developer offset. The game clock adds the TimeManager's timeMachine when a manager exists, while
// UTC and TimeManager::Now leave it out. Parsing of saved stamps and the boot clock are checked
// without any offset.
class CustomTimeTest : public engine::testing::EngineTest {
 protected:
  // Local time two hours ahead of UTC, so an offset mixed up with the time zone shows.
  engine::ScopedFakeClock clock_{engine::DateTime(2026, 5, 1, 10, 0, 0, engine::DateTimeKind::Utc),
                                 engine::TimeSpan(2, 0, 0)};
};

TEST_F(CustomTimeTest, WithoutATimeManagerTheGameClockIsLocalTime) {
  // A manager left alive could add an offset, so its absence is a precondition here.
  ASSERT_EQ(TimeManager::Instance(), nullptr);
  EXPECT_EQ(CustomTime::GetCurrentTime(), engine::DateTime(2026, 5, 1, 12, 0, 0));
  EXPECT_EQ(CustomTime::GetCurrentUtcTime(), engine::DateTime(2026, 5, 1, 10, 0, 0));
}

TEST_F(CustomTimeTest, DeveloperOffsetShiftsOnlyTheGameClock) {
  TimeManager& manager = engine::GameObject::Create("TimeManager").AddComponent<TimeManager>();
  // The arguments run seconds, minutes, hours, so this is one hour.
  manager.timeMachine = TimeDuration(0, 0, 1);
  EXPECT_EQ(CustomTime::GetCurrentTime() - TimeManager::Now(), engine::TimeSpan(1, 0, 0))
      << "the game clock should run one hour ahead of TimeManager::Now";
  EXPECT_EQ(TimeManager::Now(), engine::DateTime(2026, 5, 1, 12, 0, 0));
  EXPECT_EQ(CustomTime::GetCurrentUtcTime(), engine::DateTime(2026, 5, 1, 10, 0, 0)) << "UTC carries no offset";

  manager.timeMachine = TimeDuration(-15, 30, 2);
  // 12:00:00 plus 2 h 30 min less 15 s gives 14:29:45; the negative seconds subtract.
  EXPECT_EQ(CustomTime::GetCurrentTime(), engine::DateTime(2026, 5, 1, 14, 29, 45));

  clock_->Advance(engine::TimeSpan(3, 0, 0));
  EXPECT_EQ(CustomTime::GetCurrentTime(), engine::DateTime(2026, 5, 1, 17, 29, 45)) << "the offset follows the clock";
}

TEST_F(CustomTimeTest, TryParseReadsSavedStampsAndGivesTheZeroDateOnFailure) {
  engine::DateTime out;
  EXPECT_TRUE(CustomTime::TryParseDateTime("03/07/2024 14:05:09", out));
  // Stamps are read month first: 03/07 is 7 March.
  EXPECT_EQ(out, engine::DateTime(2024, 3, 7, 14, 5, 9));

  for (const char* bad : {"", "not a date", "13/40/2024 10:00:00", "07-03-2024 02:05 PM"}) {
    SCOPED_TRACE(bad);
    // A non-zero start value exposes a failed parse that leaves the output untouched.
    out = engine::DateTime(2020, 1, 1);
    EXPECT_FALSE(CustomTime::TryParseDateTime(bad, out));
    EXPECT_EQ(out, engine::DateTime::MinValue()) << "a failed parse must leave the zero date-time";
  }
}

TEST_F(CustomTimeTest, SystemTickTimeIsWholeSecondsSinceBoot) {
  clock_->SetBootElapsed(engine::TimeSpan::FromMilliseconds(12'999));
  EXPECT_EQ(CustomTime::GetCurrentSystemTickTime(), 12) << "milliseconds are dropped, not rounded";
  // Thirty days are 2,592,000,000 ms, above the signed 32-bit limit of 2,147,483,647, though the
  // result in seconds would fit.
  clock_->SetBootElapsed(engine::TimeSpan(30, 0, 0, 0));
  EXPECT_EQ(CustomTime::GetCurrentSystemTickTime(), 30LL * 86400) << "a month of uptime must not overflow";
}

}  // namespace
}  // namespace game
