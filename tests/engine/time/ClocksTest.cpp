// Clock injection: the fake clock drives Now/UtcNow/BootElapsed; the system clock is sane.
#include "engine/time/Clocks.h"

#include <chrono>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/time/FakeClockSource.h"
#include "engine/time/SystemClockSource.h"

namespace engine {
namespace {

// The start is 22:00 UTC on 30 December with an offset of +2 h, so local time is exactly midnight
// on the 31st. The two dates differ, which shows that Today takes its date from local time and not
// from UTC.
TEST(TimeClocks, FakeAdvanceMovesWallAndBootTime) {
  ScopedFakeClock clock(DateTime(2026, 12, 30, 22, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(2));
  clock->SetBootElapsed(TimeSpan::FromMinutes(5));
  EXPECT_EQ(Clocks::UtcNow(), DateTime(2026, 12, 30, 22, 0, 0));
  EXPECT_EQ(Clocks::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Clocks::Now(), DateTime(2026, 12, 31, 0, 0, 0));
  EXPECT_EQ(Clocks::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 31));

  // One Advance moves both clocks by the same amount: 22:00 + 5 h is 03:00 UTC the next day, and
  // boot time goes from 5 min to 5 h 5 min.
  clock->Advance(TimeSpan::FromHours(5));
  EXPECT_EQ(Clocks::UtcNow(), DateTime(2026, 12, 31, 3, 0, 0));
  EXPECT_EQ(Clocks::Now(), DateTime(2026, 12, 31, 5, 0, 0));
  EXPECT_EQ(DateTime::Now(), Clocks::Now());
  EXPECT_EQ(DateTime::UtcNow(), Clocks::UtcNow());
  EXPECT_EQ(Clocks::BootElapsed(), TimeSpan::FromMinutes(5) + TimeSpan::FromHours(5));

  // 03:00 UTC on the 31st minus 8 h is 19:00 on the 30th, so local time goes back a day while UTC
  // stays put.
  clock->SetLocalOffset(TimeSpan(-8, 0, 0));
  EXPECT_EQ(Clocks::LocalOffset(), TimeSpan(-8, 0, 0));
  EXPECT_EQ(Clocks::Now(), DateTime(2026, 12, 30, 19, 0, 0)) << "offset changes move local time only";
  EXPECT_EQ(Clocks::UtcNow(), DateTime(2026, 12, 31, 3, 0, 0));
}

TEST(TimeClocks, FakeClockSettersAndNegativeAdvance) {
  ScopedFakeClock clock;
  clock->SetUtcNowTicks(DateTime(2030, 1, 1).Ticks());
  EXPECT_EQ(Clocks::UtcNow(), DateTime(2030, 1, 1));
  clock->SetLocalOffset(TimeSpan::FromHours(1));
  // The offset has to be set before this call, because a Local value is turned into UTC with it:
  // 12:00 at +1 h is stored as 11:00 UTC.
  clock->SetUtcNow(DateTime(2030, 1, 1, 12, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(Clocks::UtcNow(), DateTime(2030, 1, 1, 11, 0, 0)) << "a Local value is converted with the fake offset";

  // Boot time is read first so the check below doesn't depend on where the fake starts.
  TimeSpan boot = Clocks::BootElapsed();
  LogCapture capture;
  // A step backwards is refused as a whole: it logs once, and neither boot time nor the wall clock
  // moves.
  clock->Advance(TimeSpan::FromHours(-1));
  EXPECT_EQ(capture.Count("negative step"), 1);
  EXPECT_EQ(Clocks::BootElapsed(), boot);
  EXPECT_EQ(Clocks::UtcNow(), DateTime(2030, 1, 1, 11, 0, 0));
}

// Nested fakes unwind like a stack: leaving the inner scope brings back the 2020 clock, not the
// system one. The last check compares shared_ptr values, so the very same source object must be
// back in place.
TEST(TimeClocks, ScopedFakeClockRestoresThePreviousSource) {
  std::shared_ptr<ClockSource> original = Clocks::Source();
  {
    ScopedFakeClock outer(DateTime(2020, 1, 1, DateTimeKind::Utc), TimeSpan::Zero());
    {
      ScopedFakeClock inner(DateTime(2040, 1, 1, DateTimeKind::Utc), TimeSpan::Zero());
      EXPECT_EQ(Clocks::UtcNow().Year(), 2040);
    }
    EXPECT_EQ(Clocks::UtcNow().Year(), 2020);
  }
  EXPECT_EQ(Clocks::Source(), original);
}

TEST(TimeClocks, NullSourceFallsBackToSystemWithError) {
  // The source is shared by the static Clocks calls, so it is kept here and put back at the end
  // for the tests that follow.
  std::shared_ptr<ClockSource> original = Clocks::Source();
  LogCapture capture;
  Clocks::SetSource(nullptr);
  EXPECT_EQ(capture.Count("SetSource(nullptr)"), 1);
  ASSERT_NE(Clocks::Source(), nullptr);
  // The cast checks the type of the replacement, since a non-null source alone could be any clock.
  EXPECT_NE(dynamic_cast<SystemClockSource*>(Clocks::Source().get()), nullptr);
  Clocks::SetSource(original);
}

TEST(TimeClocks, SystemClockIsSane) {
  SystemClockSource system;
  // Whole seconds drop up to one second, and doubles near 6.4e17 ticks are 128 ticks apart. The 60
  // s tolerance below covers both, plus the time between the two clock reads.
  auto unixNow = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
  std::int64_t expected = DateTime::kUnixEpochTicks + unixNow.count() * TimeSpan::kTicksPerSecond;
  EXPECT_NEAR(static_cast<double>(system.UtcNowTicks()), static_cast<double>(expected),
              static_cast<double>(60 * TimeSpan::kTicksPerSecond))
      << "UtcNowTicks must be system_clock shifted to the 0001-01-01 epoch";
  TimeSpan offset = system.LocalOffset();
  // Duration drops the sign, so one bound covers zones both east and west of UTC.
  EXPECT_LE(offset.Duration(), TimeSpan::FromHours(14));
  EXPECT_EQ(offset.Ticks() % TimeSpan::kTicksPerSecond, 0);

  // The reads must stay in this order. GE is used for the second because two quick reads may
  // return the same tick.
  TimeSpan first = system.BootElapsed();
  TimeSpan second = system.BootElapsed();
  EXPECT_GT(first, TimeSpan::Zero());
  EXPECT_GE(second, first) << "boot time must be monotonic";

  // Real time can't be compared with a fixed value, so only the kind and a lower bound on the year
  // are checked.
  Clocks::ResetToSystem();
  EXPECT_EQ(Clocks::Now().Kind(), DateTimeKind::Local);
  EXPECT_GE(Clocks::UtcNow().Year(), 2024);
}

}  // namespace
}  // namespace engine
