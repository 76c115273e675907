// Countdown timers on the real-second tick: texts, seconds, expiry, restarts, progress and lifetime.
#include "game/foundation/time/SystemTimer.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Owner.h"
#include "engine/time/FakeClockSource.h"
#include "engine/time/Time.h"

#include "game/foundation/time/CustomTime.h"
#include "game/foundation/time/TimeManager.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// SystemTimer is driven here by a fake clock and a TimeManager. A started timer joins the
// manager's real-time tick list; each tick either sends the remaining time to the listeners as
// text, seconds and a plain call, or, at or after the end, runs the expiry action and takes the
// timer off the list. RealSecond reaches that list through engine frames, while Tick fires it
// directly with the clock standing still. The probe records what arrives, and it is trackable so
// that callbacks bound to it stop once it is gone.
struct TimerProbe : engine::Trackable {
  void OnText(const std::string& text) { texts.push_back(text); }
  void OnSeconds(double seconds) { remaining.push_back(seconds); }
  void OnTick() { ++ticks; }
  void OnOver() { ++overs; }
  std::vector<std::string> texts;
  std::vector<double> remaining;
  int ticks = 0;
  int overs = 0;
};

class SystemTimerTest : public engine::testing::EngineTest {
 protected:
  // The manager must exist before a timer starts, because a start without one is refused.
  void SetUp() override {
    EngineTest::SetUp();
    manager_ = &engine::GameObject::Create("TimeManager").AddComponent<TimeManager>();
  }
  /// One real second: the wall clock and the engine's unscaled time move together.
  void RealSecond() {
    clock_->Advance(TimeSpan(0, 0, 1));
    // Four frames of 0.25 s make one unscaled second and so one tick. The wall clock was moved
    // first, so that tick already sees the new time.
    Frames(4, 0.25);
  }
  /// One tick of the real-time list without running frames.
  void Tick() { manager_->InvokeRealtimeTimerTickEvent(TimeManager::Now()); }
  // Registers one callback of each kind, so a countdown tick adds one entry to texts, one to
  // remaining and one to ticks.
  void Listen(SystemTimer& timer, TimerProbe& probe) {
    timer.RegisterTimerTickEvent(&probe, &TimerProbe::OnText);
    timer.RegisterTimerTickEvent(&probe, &TimerProbe::OnSeconds);
    timer.RegisterTimerTickEvent(&probe, &TimerProbe::OnTick);
  }
  // Timers measure against the game clock, offset included, so end times are built from it and not
  // from TimeManager::Now.
  static DateTime Now() { return CustomTime::GetCurrentTime(); }

  engine::ScopedFakeClock clock_{DateTime(2026, 5, 1, 10, 0, 0, engine::DateTimeKind::Utc), TimeSpan(2, 0, 0)};
  TimeManager* manager_ = nullptr;
};

TEST_F(SystemTimerTest, IdleWhenMade) {
  SystemTimer timer;
  EXPECT_FALSE(timer.IsRunning());
  // The idle times are extremes: the end lies before any normal clock reading and the start after
  // it, which fits a progress of -1, not yet begun.
  EXPECT_EQ(timer.EndDateTime(), DateTime::MinValue());
  EXPECT_EQ(timer.StartDateTime(), DateTime::MaxValue());
  EXPECT_FLOAT_EQ(timer.GetTimerProgress(), -1.0f);
}

TEST_F(SystemTimerTest, CountsDownEachRealSecondAndExpiresOnTheFirstTickAtTheEnd) {
  SystemTimer timer;
  TimerProbe probe;
  Listen(timer, probe);
  int expired = 0;
  // The half second keeps the end off a tick: the third tick still has 0.5 s left, and the fourth
  // comes 0.5 s late and expires the timer.
  timer.StartSystemTimer(Now() + TimeSpan::FromSeconds(3.5), [&] { ++expired; });
  EXPECT_TRUE(timer.IsRunning());
  EXPECT_TRUE(probe.texts.empty()) << "starting calls nothing at once";

  for (int i = 0; i < 3; ++i) RealSecond();
  // Fractions are cut, so 0.5 s left already reads 00m 00s while the timer is still running.
  EXPECT_EQ(probe.texts, (std::vector<std::string>{"00m 02s", "00m 01s", "00m 00s"}));
  EXPECT_EQ(probe.remaining, (std::vector<double>{2.5, 1.5, 0.5}));
  EXPECT_EQ(probe.ticks, 3);
  EXPECT_EQ(expired, 0);
  EXPECT_TRUE(timer.IsRunning());

  RealSecond();
  EXPECT_EQ(expired, 1) << "the expiry action runs on the first tick at or after the end";
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(probe.ticks, 3) << "the expiring tick sends no countdown";

  RealSecond();
  RealSecond();
  EXPECT_EQ(expired, 1) << "an expired timer is off the tick";
  EXPECT_EQ(probe.ticks, 3);
}

TEST_F(SystemTimerTest, KeepsTickingWhileTheTimeScaleIsZero) {
  engine::Time::SetTimeScale(0);
  SystemTimer timer;
  TimerProbe probe;
  Listen(timer, probe);
  timer.StartSystemTimer(Now() + TimeSpan(0, 10, 0), nullptr);
  RealSecond();
  RealSecond();
  EXPECT_EQ(probe.texts, (std::vector<std::string>{"09m 59s", "09m 58s"}))
      << "countdowns ride the real-time tick, which runs while the game is paused";
}

TEST_F(SystemTimerTest, RemainingTextsByDuration) {
  struct Case {
    TimeSpan remaining;
    const char* tickText;    // two units, as tick listeners get it
    const char* threeUnits;  // GetRemainingTimeInString(3)
  };
  // With two units the seconds vanish from one hour up, so 2:07:09 reads 02h 07m. With three units
  // they vanish from one day up.
  const Case cases[] = {
      {TimeSpan(0, 0, 59), "00m 59s", "00h 00m 59s"},    {TimeSpan(0, 45, 5), "45m 05s", "00h 45m 05s"},
      {TimeSpan(1, 0, 0), "01h 00m", "01h 00m 00s"},     {TimeSpan(2, 7, 9), "02h 07m", "02h 07m 09s"},
      {TimeSpan(23, 59, 59), "23h 59m", "23h 59m 59s"},  {TimeSpan(1, 0, 30, 0), "1d 00h", "1d 00h 30m"},
      {TimeSpan(12, 5, 0, 0), "12d 05h", "12d 05h 00m"},
  };
  SystemTimer timer;
  TimerProbe probe;
  Listen(timer, probe);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tickText);
    probe.texts.clear();
    // Starting again replaces the end, so one timer serves every row without a reset.
    timer.StartSystemTimer(Now() + c.remaining, nullptr);
    EXPECT_EQ(timer.GetRemainingTimeInString(2), c.tickText);
    EXPECT_EQ(timer.GetRemainingTimeInString(3), c.threeUnits);
    EXPECT_DOUBLE_EQ(timer.GetRemainingTimeInSeconds(), c.remaining.TotalSeconds());
    // The clock has not moved since the start, so the listener must get the same text as the
    // getter above.
    Tick();
    ASSERT_EQ(probe.texts.size(), 1u);
    EXPECT_EQ(probe.texts[0], c.tickText);
  }
}

TEST_F(SystemTimerTest, PastTheEndTheSpanGoesNegativeButTheTextShowsNothingLeft) {
  SystemTimer timer;
  timer.StartSystemTimer(Now() - TimeSpan(0, 5, 0), nullptr);
  EXPECT_EQ(timer.GetRemainingTimeSpan(), TimeSpan(0, -5, 0));
  EXPECT_DOUBLE_EQ(timer.GetRemainingTimeInSeconds(), -300.0);
  // DurationText drops the sign and would show 05m 00s for this span, so the negative value must
  // not reach the text as it is.
  EXPECT_EQ(timer.GetRemainingTimeInString(2), "00m 00s") << "an overdue countdown must not count the overdue time";
}

TEST_F(SystemTimerTest, AnEndAlreadyPastExpiresOnTheNextTickNotAtStart) {
  SystemTimer timer;
  TimerProbe probe;
  Listen(timer, probe);
  int expired = 0;
  // Even with a past end the action waits for a tick, so code after the start still runs before
  // it.
  timer.StartSystemTimer(Now() - TimeSpan(0, 0, 10), [&] { ++expired; });
  EXPECT_EQ(expired, 0);
  RealSecond();
  EXPECT_EQ(expired, 1);
  EXPECT_TRUE(probe.texts.empty());
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(SystemTimerTest, RestartReplacesEndAndActionAndStaysOnTheTickOnce) {
  SystemTimer timer;
  TimerProbe probe;
  Listen(timer, probe);
  int first = 0;
  int second = 0;
  timer.StartSystemTimer(Now() + TimeSpan(0, 0, 2), [&] { ++first; });
  timer.StartSystemTimer(Now() + TimeSpan(0, 0, 30), [&] { ++second; });
  RealSecond();
  EXPECT_EQ(probe.texts, (std::vector<std::string>{"00m 29s"})) << "one tick per second after a restart";
  // One second is gone, so 29 more reach the 30 s end. The ticks at 1 to 29 s send countdowns and
  // the one at 30 s expires instead, which gives 29 ticks.
  for (int i = 0; i < 29; ++i) RealSecond();
  EXPECT_EQ(first, 0) << "the replaced action must never run";
  EXPECT_EQ(second, 1);
  EXPECT_EQ(probe.ticks, 29);
}

TEST_F(SystemTimerTest, ListenersAndExpiryAreMulticastWithDuplicates) {
  SystemTimer timer;
  TimerProbe probe;
  timer.RegisterTimerTickEvent(&probe, &TimerProbe::OnTick);
  timer.RegisterTimerTickEvent(&probe, &TimerProbe::OnTick);
  // The start action adds 10 and each added callback adds 1, so the sum tells which of them ran.
  timer.StartSystemTimer(Now() + TimeSpan(0, 0, 5), [&] { probe.overs += 10; });
  timer.RegisterTimerOverEvent(&probe, &TimerProbe::OnOver);
  timer.RegisterTimerOverEvent(&probe, &TimerProbe::OnOver);
  Tick();
  EXPECT_EQ(probe.ticks, 2) << "a listener added twice is called twice";
  timer.UnregisterTimerTickEvent(&probe, &TimerProbe::OnTick);
  Tick();
  EXPECT_EQ(probe.ticks, 3) << "removing takes out one occurrence";

  timer.UnregisterTimerOverEvent(&probe, &TimerProbe::OnOver);
  // Runs the expiry callbacks by hand, with the end still five seconds away.
  timer.InvokeTimerOverActions();
  EXPECT_EQ(probe.overs, 11) << "the start action plus the one remaining added callback";
}

TEST_F(SystemTimerTest, OwnerBoundCallbacksAreSkippedOnceTheOwnerIsGone) {
  SystemTimer timer;
  int texts = 0;
  auto owner = std::make_unique<TimerProbe>();
  // The counter is a local that outlives the owner, so a wrong late call would show as 2.
  timer.RegisterTimerTickEvent(owner.get(), SystemTimer::TextCallback([&](const std::string&) { ++texts; }));
  timer.StartSystemTimer(Now() + TimeSpan(0, 1, 0), nullptr);
  Tick();
  // Nothing is unregistered here; the owner's end alone has to silence the callback.
  owner.reset();
  Tick();
  EXPECT_EQ(texts, 1);
}

TEST_F(SystemTimerTest, ResetClearsTheActionAndTimesButKeepsTickListeners) {
  SystemTimer timer;
  TimerProbe probe;
  Listen(timer, probe);
  int expired = 0;
  // The order is end, start, action. Both times differ from their idle values, so the reset has
  // something to clear.
  timer.StartSystemTimer(Now() + TimeSpan(0, 0, 1), Now() - TimeSpan(0, 0, 1), [&] { ++expired; });
  timer.ResetTimerObject();
  EXPECT_FALSE(timer.IsRunning());
  EXPECT_EQ(timer.EndDateTime(), DateTime::MinValue());
  EXPECT_EQ(timer.StartDateTime(), DateTime::MaxValue());
  // With the action cleared this does nothing, and the two seconds that follow pass the old end.
  timer.InvokeTimerOverActions();
  RealSecond();
  RealSecond();
  EXPECT_EQ(expired, 0) << "a reset timer has no expiry action and is off the tick";

  timer.StartSystemTimer(Now() + TimeSpan(0, 0, 10), nullptr);
  RealSecond();
  EXPECT_EQ(probe.texts.size(), 1u) << "tick listeners survive a reset";
}

TEST_F(SystemTimerTest, ExpiryActionStaysAfterExpiry) {
  SystemTimer timer;
  int expired = 0;
  timer.StartSystemTimer(Now() + TimeSpan(0, 0, 1), [&] { ++expired; });
  RealSecond();
  RealSecond();
  EXPECT_EQ(expired, 1);
  // A reset clears the action but expiry does not, so a manual call after expiry runs it a second
  // time.
  timer.InvokeTimerOverActions();
  EXPECT_EQ(expired, 2);
}

TEST_F(SystemTimerTest, WhenOneTimerExpiresTheNextOnTheTickMissesThatTick) {
  SystemTimer first;
  SystemTimer second;
  TimerProbe probe;
  second.RegisterTimerTickEvent(&probe, &TimerProbe::OnTick);
  // Start order sets the order on the tick list: this timer stands ahead of the other and is
  // already due.
  first.StartSystemTimer(Now() - TimeSpan(0, 0, 1), nullptr);
  second.StartSystemTimer(Now() + TimeSpan(0, 1, 0), nullptr);
  // Listeners therefore cannot count on one call for every tick: a neighbour's expiry can cost
  // them one.
  Tick();
  EXPECT_FALSE(first.IsRunning());
  EXPECT_EQ(probe.ticks, 0) << "the expiring timer leaves the list and the one after it shifts past this tick";
  Tick();
  EXPECT_EQ(probe.ticks, 1);
}

TEST_F(SystemTimerTest, ProgressRisesInWholeSecondSteps) {
  SystemTimer timer;
  const DateTime start = Now();
  timer.StartSystemTimer(start + TimeSpan(0, 0, 10), start, nullptr);
  struct Case {
    double elapsed;
    float progress;
  };
  // The rows follow (elapsed rounded up - 1) / (length - 1), capped at 1: 1.5 s gives 1/9, 5 s
  // gives 4/9 and 9.5 s gives 9/9. Exactly at the start the result is still -1.
  const Case cases[] = {
      {0.0, -1.0f},    {0.5, 0.0f}, {1.0, 0.0f},  {1.5, 1.0f / 9}, {5.0, 4.0f / 9},
      {9.0, 8.0f / 9}, {9.5, 1.0f}, {10.0, 1.0f}, {25.0, 1.0f},
  };
  double at = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    // Advance is relative, so each row moves the clock by the difference from the last one, and
    // the rows must stay in rising order.
    clock_->Advance(TimeSpan::FromSeconds(c.elapsed - at));
    at = c.elapsed;
    EXPECT_FLOAT_EQ(timer.GetTimerProgress(), c.progress);
  }
}

TEST_F(SystemTimerTest, ProgressEdgeCases) {
  SystemTimer timer;
  timer.StartSystemTimer(Now() + TimeSpan(0, 0, 10), Now() + TimeSpan(0, 0, 5), nullptr);
  EXPECT_FLOAT_EQ(timer.GetTimerProgress(), -1.0f) << "before its start a timer has no progress";

  timer.StartSystemTimer(Now() + TimeSpan(0, 0, 10), nullptr);
  clock_->Advance(TimeSpan(0, 0, 3));
  EXPECT_FLOAT_EQ(timer.GetTimerProgress(), -1.0f)
      << "a restart without a start time must not keep measuring from the previous start";

  // A length of one second makes length minus one zero, so the division needs a case of its own;
  // the result stays 0 even past the end.
  timer.StartSystemTimer(Now() + TimeSpan(0, 0, 1), Now(), nullptr);
  clock_->Advance(TimeSpan::FromSeconds(0.5));
  EXPECT_FLOAT_EQ(timer.GetTimerProgress(), 0.0f) << "a one-second countdown reads 0 until it ends";
  clock_->Advance(TimeSpan::FromSeconds(2));
  EXPECT_FLOAT_EQ(timer.GetTimerProgress(), 0.0f);

  timer.StartSystemTimer(Now(), Now() - TimeSpan(0, 0, 2), nullptr);
  EXPECT_FLOAT_EQ(timer.GetTimerProgress(), 1.0f);
  // The end lies four seconds before the start, so only the range is checked and no exact value.
  timer.StartSystemTimer(Now() - TimeSpan(0, 0, 5), Now() - TimeSpan(0, 0, 1), nullptr);
  const float inverted = timer.GetTimerProgress();
  EXPECT_GE(inverted, 0.0f) << "an end before the start must still give a value in [0, 1]";
  EXPECT_LE(inverted, 1.0f);
}

TEST_F(SystemTimerTest, GameClockOffsetMovesTheCountdown) {
  SystemTimer timer;
  timer.StartSystemTimer(Now() + TimeSpan(0, 30, 0), nullptr);
  // Set after the start: the stored end stays put while the clock jumps ten minutes, leaving 30 -
  // 10 = 20.
  manager_->timeMachine = TimeDuration(0, 10, 0);
  EXPECT_EQ(timer.GetRemainingTimeSpan(), TimeSpan(0, 20, 0)) << "timers read the game clock, offset included";
}

TEST_F(SystemTimerTest, DestroyingATimerInsideItsOwnListenerIsSafe) {
  auto timer = std::make_unique<SystemTimer>();
  SystemTimer other;
  TimerProbe probe;
  other.RegisterTimerTickEvent(&probe, &TimerProbe::OnTick);
  int seconds = 0;
  int plain = 0;
  // The first listener destroys the timer in the middle of its own tick, so the sending code must
  // notice this before it goes on to the other callbacks.
  timer->RegisterTimerTickEvent(&probe, SystemTimer::TextCallback([&](const std::string&) { timer.reset(); }));
  timer->RegisterTimerTickEvent(&probe, SystemTimer::SecondsCallback([&](double) { ++seconds; }));
  timer->RegisterTimerTickEvent(&probe, SystemTimer::Action([&] { ++plain; }));
  timer->StartSystemTimer(Now() + TimeSpan(0, 1, 0), nullptr);
  other.StartSystemTimer(Now() + TimeSpan(0, 1, 0), nullptr);
  Tick();
  EXPECT_EQ(timer, nullptr);
  EXPECT_EQ(seconds, 0) << "a destroyed timer sends nothing more";
  EXPECT_EQ(plain, 0);
  Tick();
  // At least one and not exactly two, because the timer ahead of it left the list during the first
  // tick and may have cost it that call.
  EXPECT_GE(probe.ticks, 1) << "the other timer keeps ticking";
}

TEST_F(SystemTimerTest, ADestroyedTimerLeavesTheTick) {
  TimerProbe probe;
  {
    // The timer is still running when the block ends, so its destructor has to take it off the
    // list, or the next tick would call a dead object.
    SystemTimer timer;
    timer.RegisterTimerTickEvent(&probe, &TimerProbe::OnTick);
    timer.StartSystemTimer(Now() + TimeSpan(0, 1, 0), nullptr);
    Tick();
  }
  Tick();
  RealSecond();
  EXPECT_EQ(probe.ticks, 1);
}

TEST_F(SystemTimerTest, WithoutATimeManagerStartLogsAndTheTimerStaysIdle) {
  engine::Object::Destroy(manager_->gameObject());
  // Destroy is completed by this frame. From here on manager_ dangles, so Tick must not be used in
  // this test.
  Frames(1);
  engine::LogCapture capture;
  SystemTimer timer;
  int expired = 0;
  timer.StartSystemTimer(Now() + TimeSpan(0, 0, 2), [&] { ++expired; });
  EXPECT_TRUE(capture.Contains("TimeManager")) << "the refused start should say what is missing";
  EXPECT_FALSE(timer.IsRunning());
  // The end is stored although the start was refused, so the remaining time can still be read.
  EXPECT_EQ(timer.GetRemainingTimeSpan(), TimeSpan(0, 0, 2));
  // Stopping a timer that never joined the tick is allowed and runs no action.
  timer.StopSystemTimer();
  EXPECT_EQ(expired, 0);
}

}  // namespace
}  // namespace game
