// Second ticks in game and real time, listener lists and pause reports of the time manager.
#include "game/foundation/time/TimeManager.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Owner.h"
#include "engine/time/FakeClockSource.h"
#include "engine/time/Time.h"

#include "game/foundation/managers/ManagerInstanceLoader.h"

#include "tests/engine/EngineTestFixture.h"

namespace game {
namespace {

// Drives a real TimeManager through engine frames under a fake clock and compares what its
// listeners recorded. The fixture creates the manager and a probe component and puts the probe on
// both tick lists before a frame runs, so tick counts start from the manager's creation. Tests
// then run frames, change the time scale, pause the application or destroy objects, and read the
// probe's two vectors. Pause reports go to a separate probe that a test registers itself.
// Destroying an object is followed by a frame before its effect is checked.
class TickProbe : public engine::Component {
 public:
  void OnGameTick(engine::DateTime t) { game.push_back(t); }
  void OnRealTick(engine::DateTime t) { real.push_back(t); }
  std::vector<engine::DateTime> game;
  std::vector<engine::DateTime> real;
};

// A bare Trackable rather than a component, so a test can hold it on the stack and end its life by
// closing a scope. Reports stay in arrival order, pause before resume.
struct PauseProbe : engine::Trackable {
  void OnPause(bool paused, engine::TimeSpan span) { reports.emplace_back(paused, span); }
  std::vector<std::pair<bool, engine::TimeSpan>> reports;
};

class TimeManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    manager_ = &engine::GameObject::Create("TimeManager").AddComponent<TimeManager>();
    probe_ = &engine::GameObject::Create("Probe").AddComponent<TickProbe>();
    manager_->RegisterTimerTickEvent(probe_, &TickProbe::OnGameTick);
    manager_->RegisterRealtimeTimerTickEvent(probe_, &TickProbe::OnRealTick);
  }
  /// Runs `seconds` of real time in quarter-second frames (below the engine's delta cap).
  void RunReal(int seconds) { Frames(seconds * 4, 0.25); }

  // 10:00 UTC with a two-hour offset makes local time 12:00, so a result in the wrong kind of time
  // shows at once. As a member initialiser the clock is in place before SetUp creates the manager.
  engine::ScopedFakeClock clock_{engine::DateTime(2026, 5, 1, 10, 0, 0, engine::DateTimeKind::Utc),
                                 engine::TimeSpan(2, 0, 0)};
  TimeManager* manager_ = nullptr;
  TickProbe* probe_ = nullptr;
};

TEST_F(TimeManagerTest, FirstTicksComeOneSecondAfterCreationWithLocalNow) {
  // With an offset set, a tick that included it would not read 12:00:00 and the last two checks
  // would fail.
  manager_->timeMachine = TimeDuration(0, 0, 5);
  // Three frames make 0.75 s, just short of a tick, and the fourth makes exactly 1 s. A quarter is
  // exact in binary, so no rounding moves the tick to a later frame.
  Frames(3, 0.25);
  EXPECT_TRUE(probe_->game.empty()) << "no tick before a full second";
  EXPECT_TRUE(probe_->real.empty());
  Frames(1, 0.25);
  ASSERT_EQ(probe_->game.size(), 1u);
  ASSERT_EQ(probe_->real.size(), 1u);
  EXPECT_EQ(probe_->game[0], engine::DateTime(2026, 5, 1, 12, 0, 0)) << "ticks carry TimeManager::Now, no offset";
  EXPECT_EQ(probe_->real[0], engine::DateTime(2026, 5, 1, 12, 0, 0));
}

TEST_F(TimeManagerTest, GameTicksFollowTheTimeScaleAndRealTicksDoNot) {
  RunReal(2);
  EXPECT_EQ(probe_->game.size(), 2u);
  EXPECT_EQ(probe_->real.size(), 2u);

  // Three real seconds at scale 0 add nothing to the 2 game ticks but take the real ticks from 2
  // to 5.
  engine::Time::SetTimeScale(0);
  RunReal(3);
  EXPECT_EQ(probe_->game.size(), 2u) << "game-time ticks stop while the time scale is 0";
  EXPECT_EQ(probe_->real.size(), 5u) << "real-time ticks go on while the time scale is 0";

  // Two real seconds at double speed are four game seconds: 2 + 4 = 6 game ticks, while the real
  // ticks go from 5 to 7.
  engine::Time::SetTimeScale(2);
  RunReal(2);
  EXPECT_EQ(probe_->game.size(), 6u) << "double speed gives two game ticks per real second";
  EXPECT_EQ(probe_->real.size(), 7u);
}

TEST_F(TimeManagerTest, ReportsLoadingDoneToAManualLoader) {
  // The host stays inactive until both components are on it, so the manager's set-up runs at
  // SetActive(true), when the loader is already there to be told.
  engine::GameObject& go = engine::GameObject::CreateInactive("SecondTimeManagerHost");
  auto& loader = go.AddComponent<ManagerInstanceLoader>(LoadingType::Manual);
  // The fixture's manager is registered; destroy it so this one registers and sets up.
  engine::Object::Destroy(manager_->gameObject());
  Frames(1);
  // ASSERT rather than EXPECT: with the old instance still registered, the checks below would say
  // nothing about the new one.
  ASSERT_EQ(TimeManager::Instance(), nullptr);
  go.AddComponent<TimeManager>();
  go.SetActive(true);
  EXPECT_TRUE(loader.Loaded()) << "the manager must call OnLoadingDone at the end of its set-up";
  EXPECT_NE(TimeManager::Instance(), nullptr);
}

TEST_F(TimeManagerTest, ListsKeepNoDuplicatesAndSkipDestroyedOwners) {
  // SetUp has already added this owner and method, which together identify the listener.
  EXPECT_FALSE(manager_->RegisterTimerTickEvent(probe_, &TickProbe::OnGameTick)) << "a second add is refused";
  const engine::DateTime t(2026, 1, 1);
  // Calls the list directly, without frames. One record, not two, shows that the refused add left
  // no entry behind.
  manager_->InvokeTimerTickEvent(t);
  EXPECT_EQ(probe_->game.size(), 1u);

  EXPECT_TRUE(manager_->DeRegisterTimerTickEvent(probe_, &TickProbe::OnGameTick));
  manager_->InvokeTimerTickEvent(t);
  EXPECT_EQ(probe_->game.size(), 1u);

  int keyed = 0;
  {
    PauseProbe owner;
    EXPECT_TRUE(manager_->RegisterRealtimeTimerTickEvent(&owner, 1, [&](engine::DateTime) { ++keyed; }));
    // Lambdas cannot be compared, so the owner and the number 1 identify the listener. This second
    // lambda is a different object but has the same key, and is refused.
    EXPECT_FALSE(manager_->RegisterRealtimeTimerTickEvent(&owner, 1, [&](engine::DateTime) { ++keyed; }));
    manager_->InvokeRealtimeTimerTickEvent(t);
    EXPECT_EQ(keyed, 1);
  }
  // The block above ended the keyed owner's life without deregistering it, and this ends the
  // probe's. The real-time list is then invoked with both owners gone; probe_ must not be read
  // from here on.
  engine::Object::Destroy(probe_->gameObject());
  Frames(1);
  manager_->InvokeRealtimeTimerTickEvent(t);
  EXPECT_EQ(keyed, 1) << "a listener whose owner is gone must be skipped";
}

TEST_F(TimeManagerTest, PauseAndResumeReportTheTimeAway) {
  PauseProbe probe;
  manager_->RegisterOnTimerPause(&probe, &PauseProbe::OnPause);
  // MinValue stands for "no pause seen yet".
  EXPECT_EQ(manager_->PauseTime(), engine::DateTime::MinValue());

  engine::Engine::Instance().SetApplicationPaused(true);
  EXPECT_EQ(manager_->PauseTime(), engine::DateTime(2026, 5, 1, 12, 0, 0)) << "the pause time is local";
  clock_->Advance(engine::TimeSpan(2, 30, 0));
  engine::Engine::Instance().SetApplicationPaused(false);

  // Pausing reports at once with a zero span; resuming reports the 2 h 30 min that the clock
  // advanced in between.
  ASSERT_EQ(probe.reports.size(), 2u);
  EXPECT_TRUE(probe.reports[0].first);
  EXPECT_EQ(probe.reports[0].second, engine::TimeSpan::Zero());
  EXPECT_FALSE(probe.reports[1].first);
  EXPECT_EQ(probe.reports[1].second, engine::TimeSpan(2, 30, 0));
  manager_->DeregisterOnTimerPause(&probe, &PauseProbe::OnPause);
}

TEST_F(TimeManagerTest, TimeAwayIgnoresATimeZoneChangeWhileAway) {
  PauseProbe probe;
  manager_->RegisterOnTimerPause(&probe, &PauseProbe::OnPause);
  engine::Engine::Instance().SetApplicationPaused(true);
  clock_->Advance(engine::TimeSpan(1, 0, 0));
  // Local time goes from 12:00 to 14:00 here, one hour passed and one hour of offset. Subtracting
  // local times would report two hours.
  clock_->SetLocalOffset(engine::TimeSpan(3, 0, 0));  // daylight saving began while away
  engine::Engine::Instance().SetApplicationPaused(false);
  ASSERT_EQ(probe.reports.size(), 2u);
  EXPECT_EQ(probe.reports[1].second, engine::TimeSpan(1, 0, 0)) << "one real hour away, whatever the wall clock says";
  manager_->DeregisterOnTimerPause(&probe, &PauseProbe::OnPause);
}

TEST_F(TimeManagerTest, ResumeWithoutAnEarlierPauseReportsNoTimeAway) {
  engine::Object::Destroy(manager_->gameObject());
  Frames(1);
  engine::Engine::Instance().SetApplicationPaused(true);
  // Created while the application is already paused, so this manager gets the resume without
  // having had the pause. That is why a single report is expected.
  TimeManager& fresh = engine::GameObject::Create("TimeManager").AddComponent<TimeManager>();
  PauseProbe probe;
  fresh.RegisterOnTimerPause(&probe, &PauseProbe::OnPause);
  engine::Engine::Instance().SetApplicationPaused(false);
  ASSERT_EQ(probe.reports.size(), 1u);
  EXPECT_FALSE(probe.reports[0].first);
  EXPECT_EQ(probe.reports[0].second, engine::TimeSpan::Zero())
      << "with no pause seen the span must not reach back to year 1";
  fresh.DeregisterOnTimerPause(&probe, &PauseProbe::OnPause);
}

TEST_F(TimeManagerTest, TicksComeBackAfterTheObjectIsReactivated) {
  manager_->gameObject().SetActive(false);
  RunReal(2);
  EXPECT_TRUE(probe_->real.empty());
  manager_->gameObject().SetActive(true);
  RunReal(2);
  // Exactly two ticks in two seconds: the seconds spent inactive are not made up, and each routine
  // runs once, not twice.
  EXPECT_EQ(probe_->real.size(), 2u) << "the tick routines should restart when the manager is enabled again";
  EXPECT_EQ(probe_->game.size(), 2u);
}

TEST_F(TimeManagerTest, TicksEndWithTheManager) {
  engine::Object::Destroy(manager_->gameObject());
  RunReal(3);
  // The probe sits on its own object and outlives the manager, so its vectors can still be read;
  // manager_ cannot be used any more.
  EXPECT_TRUE(probe_->real.empty());
  EXPECT_TRUE(probe_->game.empty());
}

}  // namespace
}  // namespace game
