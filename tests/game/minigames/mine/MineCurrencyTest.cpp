// The pick-axe's timed refill and the guarded spend of the tools.
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/minigames/mine/MineCurrencies.h"

#include "tests/game/minigames/mine/MineTestFixture.h"

namespace game::testing {
namespace {

/// A pick-axe of cap 10 refilling one unit every `unit` seconds, with its own keys.
class MineCurrencyTest : public MineTest {
 protected:
  // The counter is shut down while the base fixture is still up; the null check covers a test that
  // never called Pick.
  void TearDown() override {
    if (pick_) pick_->OnDestroy();
    MineTest::TearDown();
  }
  // Leaves Init to the test, so that listeners can be registered first. The value goes into the
  // preference under the counter's own key, and a refill time is stored only when
  // secondsSinceLastRefill is zero or more; the default of -1 means no refill time is written.
  CurrencyTimeBasePickAxe& Pick(int unit, float value, double secondsSinceLastRefill = -1) {
    pick_ = std::make_unique<CurrencyTimeBasePickAxe>();
    pick_->key = "TestPickAxe";
    pick_->currencyId = 8;
    pick_->defaultValue = 10;
    pick_->unitTimeUpdate = unit;
    PlayerPrefbsHelper::SetFloat("TestPickAxe", value);
    if (secondsSinceLastRefill >= 0) pick_->SetLastUpdateTime(TimeManager::Now().AddSeconds(-secondsSinceLastRefill));
    return *pick_;
  }
  std::unique_ptr<CurrencyTimeBasePickAxe> pick_;
};

/// Hears the counter's timer and earn lists; Trackable, so the lists skip it once it is gone.
struct TrackedRecorder : engine::Trackable {
  std::vector<std::pair<bool, bool>> startStop;
  std::vector<int> units;
  std::vector<float> earned;
  void OnStartStop(bool s, bool u) { startStop.emplace_back(s, u); }
  void OnUnits(int n) { units.push_back(n); }
  void OnEarned(float a, glm::vec3) { earned.push_back(a); }
};

// Call this before Init when the catch-up matters, because Init itself pays it out and reports it.
void Listen(CurrencyTimeBasePickAxe& p, TrackedRecorder& r) {
  p.RegisterTimerStartOrStop(&r, &TrackedRecorder::OnStartStop);
  p.RegisterOnCurrencyUpdateByTimer(&r, &TrackedRecorder::OnUnits);
  p.RegisterOnCurrencyEarnedEvent(&r, &TrackedRecorder::OnEarned);
}

TEST_F(MineCurrencyTest, ASpendAtTheCapRunsTheSuccessActionAndStartsOneCountdown) {
  auto& pick = Pick(5, 10);
  pick.Init();
  EXPECT_FALSE(pick.IsCounting()) << "a full counter waits";
  int successes = 0;
  pick.Add(-1, [&] { ++successes; });
  EXPECT_EQ(successes, 1);
  EXPECT_FLOAT_EQ(pick.Value(), 9);
  ASSERT_TRUE(pick.IsCounting()) << "falling below the cap starts the refill";
  EXPECT_EQ(pick.RemainingSeconds(), 4) << "the countdown's first step runs at once";
  // 2 s is less than the 5 s unit, so no refill arrives in between and the two readings of the
  // remaining time can be compared exactly.
  Frames(8, 0.25);  // 2 s
  const int left = pick.RemainingSeconds();
  pick.Add(-1, [&] { ++successes; });
  EXPECT_EQ(pick.RemainingSeconds(), left) << "a second spend while counting does not restart it";
  EXPECT_EQ(successes, 2);
}

TEST_F(MineCurrencyTest, ARefilledUnitArrivesAfterItsIntervalWithoutAnEarn) {
  auto& pick = Pick(3, 8);
  TrackedRecorder r;
  Listen(pick, r);
  pick.Init();
  ASSERT_TRUE(pick.IsCounting());
  // One unit takes the counter from 8 to 9, still below the cap of 10, which is why the countdown
  // goes on.
  Frames(16, 0.25);  // 4 s: one unit at 3 s
  EXPECT_FLOAT_EQ(pick.Value(), 9);
  EXPECT_EQ(r.units, std::vector<int>({1}));
  EXPECT_TRUE(r.earned.empty()) << "a refill is no earn (missions count earns)";
  EXPECT_TRUE(pick.IsCounting()) << "the next unit counts at once";
}

TEST_F(MineCurrencyTest, CatchUpAfterTwoAndAHalfUnitsAddsTwoAndResumesWithHalfAUnitLeft) {
  // 1500 s at 600 s a unit is 2.5 units: 5 + 2 = 7, and the half unit already served leaves 300 s
  // to run.
  auto& pick = Pick(600, 5, 1500);
  TrackedRecorder r;
  Listen(pick, r);
  pick.Init();
  EXPECT_FLOAT_EQ(pick.Value(), 7);
  // Both units come as one earn of 2, not as two earns of 1.
  EXPECT_EQ(r.earned, std::vector<float>({2})) << "the catch-up is an earn";
  EXPECT_TRUE(pick.IsCounting());
  EXPECT_EQ(pick.RemainingSeconds(), 299) << "300 s left, less the step the countdown runs at once";
}

TEST_F(MineCurrencyTest, TheCountdownCatchesUpWithTheTimeSpentOutOfTheMine) {
  auto& pick = Pick(300, 10);
  pick.Init();
  pick.Add(-1, {});
  // The clock and the frames advance together, a quarter second at a time, because the countdown
  // ticks with frames while time away is measured by the clock. 76 * 4 steps make 76 s.
  for (int i = 0; i < 76 * 4; ++i) {
    clock_->Advance(engine::TimeSpan::FromSeconds(0.25));
    Frames(1, 0.25);
  }
  EXPECT_NEAR(pick.RemainingSeconds(), 300 - 76, 1);
  pick.OnDestroy();  // the mine closes
  // The countdown had about 224 s left, so 180 s away should leave about 44 s and add no unit.
  clock_->Advance(engine::TimeSpan::FromSeconds(180));
  Frames(60);   // the town runs meanwhile
  pick.Init();  // and the mine opens again
  EXPECT_FLOAT_EQ(pick.Value(), 9);
  EXPECT_NEAR(pick.RemainingSeconds(), 300 - 76 - 180, 2) << "the time away counts";
  pick.OnDestroy();
  // 600 s covers the 44 s left and one more full period of 300 s. That is two units, but from 9
  // only one fits under the cap.
  clock_->Advance(engine::TimeSpan::FromSeconds(600));
  pick.Init();
  EXPECT_FLOAT_EQ(pick.Value(), 10) << "a unit for each full period away, capped";
}

TEST_F(MineCurrencyTest, CatchUpPastTheCapStopsAtTheCapWithoutACountdown) {
  // Twenty units are due, which without the cap would make 25.
  auto& pick = Pick(60, 5, 60 * 20);
  pick.Init();
  EXPECT_FLOAT_EQ(pick.Value(), 10);
  EXPECT_FALSE(pick.IsCounting());
}

TEST_F(MineCurrencyTest, ARewardThatReachesTheCapStopsTheCountdownAndSaysSo) {
  auto& pick = Pick(60, 9);
  TrackedRecorder r;
  Listen(pick, r);
  pick.Init();
  ASSERT_TRUE(pick.IsCounting());
  // Whatever Init reported is dropped, so the entry checked below can only come from the reward.
  r.startStop.clear();
  pick.Add(3);
  EXPECT_FALSE(pick.IsCounting());
  EXPECT_FLOAT_EQ(pick.Value(), 12) << "rewards may pass the cap";
  ASSERT_FALSE(r.startStop.empty());
  EXPECT_EQ(r.startStop.back(), std::make_pair(false, false));
}

TEST_F(MineCurrencyTest, AShortPauseShortensTheCountdownAndALongOneCreditsWholeUnits) {
  auto& pick = Pick(600, 5);
  pick.Init();
  ASSERT_TRUE(pick.IsCounting());
  // The countdown's first step runs at once: 599 of the unit's 600 s are left to tick.
  EXPECT_EQ(pick.RemainingSeconds(), 599);
  engine::Engine::Instance().SetApplicationPaused(true);
  clock_->Advance(engine::TimeSpan::FromSeconds(100));
  engine::Engine::Instance().SetApplicationPaused(false);
  EXPECT_FLOAT_EQ(pick.Value(), 5) << "100 s away is less than the unit left";
  EXPECT_EQ(pick.RemainingSeconds(), 498) << "600 − 100 s, less the restarted countdown's first tick";
  engine::Engine::Instance().SetApplicationPaused(true);
  // Traced: 1450 − 498 finishes the running unit with 952 s over, 600 of these make the second
  // unit, and 352 s count into the third. That leaves 248 s, and the restarted countdown's first
  // tick makes it 247.
  clock_->Advance(engine::TimeSpan::FromSeconds(1450));
  engine::Engine::Instance().SetApplicationPaused(false);
  // 1450 s away: the running unit and one more whole unit (600 s) arrive, and the time left over
  // counts into the next unit.
  EXPECT_FLOAT_EQ(pick.Value(), 7);
  EXPECT_EQ(pick.RemainingSeconds(), 247);
}

TEST_F(MineCurrencyTest, ASpendLargerThanTheCounterChangesNothing) {
  auto& pick = Pick(60, 0);
  pick.Init();
  bool ran = false;
  // The counter holds 0, so the spend is refused as a whole: the success action is not run and the
  // value does not go negative.
  pick.Add(-1, [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_FLOAT_EQ(pick.Value(), 0);
}

}  // namespace
}  // namespace game::testing
