// Mission tracking in the test town: selection, recounts, retirement, the saved record and restarts.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/Log.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MiniGameplaySceneManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/progression/missions/MissionCounts.h"

#include "tests/game/progression/missions/MissionTownFixture.h"

namespace game::testing {
namespace {

using nlohmann::json;

/// Records completions in order.
struct CompletionProbe : engine::Trackable {
  // Stores list indices and not pointers, so an expected sequence can be written as plain numbers
  // and a double announcement shows up as a repeated index.
  void OnCompleted(const MissionManager::MissionPtr& mission) {
    completed.push_back(MissionManager::Instance()->IndexOf(mission.get()));
  }
  // Only the number of calls matters here; the list itself is read from the manager.
  void OnUpdated(const MissionManager::MissionList&) { ++updates; }
  std::vector<int> completed;
  int updates = 0;
};

// Adds nothing to the town fixture except a suite name of its own. The tests change coins, houses
// and levels, then compare the manager's active and completed lists with the saved record, the
// claim queue and the progress texts.
class MissionTracking : public MissionTownTest {};

TEST_F(MissionTracking, FirstRunActivatesTheFirstThreeAndSavesThem) {
  // Five missions but only three active places, so missions 3 and 4 must wait.
  ASSERT_NO_FATAL_FAILURE(
      StartWithMissions(json::array({Build(101), EarnCoins(500), Upgrade(9001, 2, 2), Add(9003), Resource(2, 20)})));
  EXPECT_EQ(ActiveIndices(), (std::vector<int>{0, 1, 2}));
  const auto record = PlayerPersistantData::GetMissionPlayerData();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->activeMissionIndices, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(record->completedMissionIndices.empty());
  // Each active mission has an entry in the saved progress from the start, even at zero.
  EXPECT_EQ(record->missionProgressData.size(), 3u);
  EXPECT_FLOAT_EQ(record->missionProgressData.at(0), 0.0f);
  EXPECT_EQ(engine::FindObjectsOfType<MissionManager>(true).size(), 1u)
      << "the town scene holds exactly one mission manager";
}

TEST_F(MissionTracking, CompletionRetiresQueuesAndBringsInTheNextMission) {
  ASSERT_NO_FATAL_FAILURE(
      StartWithMissions(json::array({Build(101), EarnCoins(500), Upgrade(9001, 2, 2), Add(9003), Resource(2, 20)})));
  CompletionProbe probe;
  // Registered after the start, so the announcements and updates of the first selection are not in
  // the counts below.
  Missions().RegisterOnMissionCompleted(&probe, &CompletionProbe::OnCompleted);
  Missions().RegisterOnMissionsUpdated(&probe, &CompletionProbe::OnUpdated);

  // One coin short of 500, to show that the mission does not complete early.
  Coins().Add(499.0f);
  EXPECT_FALSE(Mission(1)->IsCompleted());
  Coins().Add(-300.0f);
  EXPECT_EQ(MissionAs<CollectCurrencyMissionSO>(1)._collectedAmount, 499) << "spending does not count";
  // The gain of 1.9 counts as 1, which takes 499 to exactly 500. The earlier loss of 300 coins did
  // not lower the count.
  Coins().Add(1.9f);  // truncated to 1
  EXPECT_EQ(probe.completed, std::vector<int>{1});
  EXPECT_EQ(Missions().CompletedMissionIndices(), std::vector<int>{1});
  // Mission 3 goes to the end and not into the gap: {0, 1, 2} loses 1 and becomes {0, 2, 3}.
  EXPECT_EQ(ActiveIndices(), (std::vector<int>{0, 2, 3})) << "the retired mission leaves at once; the next is appended";
  EXPECT_EQ(probe.updates, 1) << "one update once the queue is empty";
  EXPECT_TRUE(ClaimView().HasCompletedMissions()) << "the claim popup heard the completion";
  // Read with no frames in between, so retirement must save the record within the same call.
  const auto record = PlayerPersistantData::GetMissionPlayerData();
  EXPECT_EQ(record->activeMissionIndices, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(record->completedMissionIndices, std::vector<int>{1});

  // Repeats the announcement by hand; the queue has to recognise a mission it already holds.
  ClaimView().OnMissionCompleted(Mission(1));
  EXPECT_EQ(ClaimView().QueuedCount(), 1u) << "announced twice, queued once";
}

TEST_F(MissionTracking, BuildAndUpgradeMissionsRecountFromTheTown) {
  // Exactly three missions, so all are active at once and none waits to replace a completed one.
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({Build(101, 2), Upgrade(9001, 2, 2), Add(9001)})));
  BuildNow(101, 2);
  EXPECT_EQ(Mission(0)->GetProgressText(), "1/2");
  BuildNow(101, 3);
  EXPECT_TRUE(Mission(0)->IsCompleted()) << "both houses stand";

  BuyLevel(2, 9001);
  EXPECT_TRUE(Mission(2)->IsCompleted()) << "the first level adds the component";
  // Two tracks at level 2 make four steps, and one level has been bought.
  EXPECT_EQ(Mission(1)->GetProgressText(), "1/4");
  BuyLevel(2, 9001);
  // Slot 2 is now at level 3 but counts as 2. Without the cap the text would read "3/4".
  BuyLevel(2, 9001);
  EXPECT_EQ(Mission(1)->GetProgressText(), "2/4") << "levels above the target are capped at it";
  EXPECT_FALSE(Mission(1)->IsCompleted());
  // Two levels in slot 3 add 2 to the capped 2 of slot 2, which gives 4 of 4.
  BuyLevel(3, 9001);
  BuyLevel(3, 9001);
  EXPECT_EQ(Mission(1)->GetProgressText(), "4/4");
  EXPECT_TRUE(Mission(1)->IsCompleted());
  EXPECT_TRUE(Missions().ActiveMissions().empty()) << "with nothing left to bring in, the list shrinks";
}

TEST_F(MissionTracking, ANewcomerAlreadyMetByTheTownIsRetiredDuringSelection) {
  // The free house 102 stands in slot 1 from the first run.
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({Build(102), EarnCoins(500), EarnCoins(800), EarnCoins(900)})));
  EXPECT_TRUE(Mission(0)->IsCompleted());
  EXPECT_EQ(Missions().CompletedMissionIndices(), std::vector<int>{0});
  // Mission 0 is completed while the first three are being chosen, so its place goes to mission 3
  // before the test looks.
  EXPECT_EQ(ActiveIndices(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ClaimView().CurrentMission(), Mission(0)) << "the popup chain offers it on arrival";
}

TEST_F(MissionTracking, AMissionMetByItsOwnScanIsAnnouncedOnce) {
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({EarnCoins(10), EarnCoins(500), EarnCoins(600), Build(101)})));
  BuildNow(101, 2);  // no build mission is active yet
  CompletionProbe probe;
  Missions().RegisterOnMissionCompleted(&probe, &CompletionProbe::OnCompleted);
  // Missions 1 and 2 also count these 10 coins but stay far below their targets.
  Coins().Add(10.0f);  // mission 0 retires and brings in mission 3
  // Mission 3 is listed as active although its house already stands, because its first scan has
  // not run yet.
  EXPECT_EQ(ActiveIndices(), (std::vector<int>{1, 2, 3}));
  Frames(3);  // mission 3's own scan finds the house standing
  EXPECT_TRUE(Mission(3)->IsCompleted());
  EXPECT_EQ(probe.completed, (std::vector<int>{0, 3})) << "the scan's own recount must not announce it a second time";
  EXPECT_EQ(Missions().CompletedMissionIndices(), (std::vector<int>{0, 3}));
  // No missions are left to bring in, so the active list drops to two.
  EXPECT_EQ(ActiveIndices(), (std::vector<int>{1, 2}));
}

TEST_F(MissionTracking, ARestartRestoresTheActiveOrderAndTheSavedFractions) {
  ASSERT_NO_FATAL_FAILURE(
      StartWithMissions(json::array({Build(101), EarnCoins(500), EarnCoins(1000), EarnCoins(50), Resource(2, 20)})));
  // Progress is saved as a fraction of the target, here 0.6 and 0.3. A restart has to turn these
  // back into 300 coins each.
  Coins().Add(300.0f);  // 300/500 and 300/1000
  EXPECT_EQ(Missions().CompletedMissionIndices(), std::vector<int>{});
  // Mission 3 joins only after the 300 coins were earned, so it starts from zero and is not
  // completed by them.
  BuildNow(101, 2);  // mission 0 retires; mission 3 (50 coins, nothing counted yet) comes in
  EXPECT_EQ(ActiveIndices(), (std::vector<int>{1, 2, 3}));

  ASSERT_NO_FATAL_FAILURE(RestartTown());
  EXPECT_EQ(ActiveIndices(), (std::vector<int>{1, 2, 3})) << "restored in the saved order";
  EXPECT_EQ(MissionAs<CollectCurrencyMissionSO>(1)._collectedAmount, 300) << "0.6 of 500";
  EXPECT_EQ(MissionAs<CollectCurrencyMissionSO>(2)._collectedAmount, 300) << "0.3 of 1000";
  EXPECT_TRUE(Mission(0)->IsCompleted() && !Mission(0)->IsClaimed()) << "its unclaimed reward is still owed";
  EXPECT_FALSE(Mission(1)->IsCompleted()) << "the others start afresh";
  // Completed missions are saved apart from the active ones, which keeps mission 0 from being
  // selected again.
  EXPECT_EQ(Missions().CompletedMissionIndices(), std::vector<int>{0}) << "mission 0 is retired for good";
}

TEST_F(MissionTracking, ReturningToTheTownKeepsCountersAndOffersUnclaimedRewardsAgain) {
  ASSERT_NO_FATAL_FAILURE(
      StartWithMissions(json::array({Build(101), EarnCoins(500), EarnCoins(1000), EarnCoins(2000)})));
  Coins().Add(300.0f);
  BuildNow(101, 2);
  ASSERT_TRUE(Mission(0)->IsCompleted());
  ASSERT_FALSE(Mission(0)->IsClaimed());

  // Leaves the town without releasing the definitions, unlike RestartTown, so the counters survive
  // in memory.
  GameManager::Instance()->PlayMiniGame(MiniGameType::WATER_ROOT_MINI_GAME);
  ASSERT_TRUE(RunUntil(
      [] {
        return MiniGameplaySceneLoader::Instance() && MiniGameplaySceneLoader::Instance()->IsLoaded() &&
               !SceneLoader::Instance()->IsTransitionRunning();
      },
      30));
  EXPECT_EQ(MissionManager::Instance(), nullptr) << "the manager belongs to the town scene";
  // No manager exists to hear this gain, which is why mission 1 is expected at 300 below and not
  // 400.
  Coins().Add(100.0f);  // gains inside a mini-game are not counted
  if (MiniGameplaySceneManager* scene = MiniGameplaySceneManager::Instance()) scene->QuitMiniGame();
  ASSERT_NO_FATAL_FAILURE(WaitForMissions());
  if (HasFatalFailure()) return;

  EXPECT_EQ(MissionAs<CollectCurrencyMissionSO>(1)._collectedAmount, 300);
  EXPECT_TRUE(Mission(0)->IsCompleted()) << "the definitions keep their state for the run";
  EXPECT_EQ(ClaimView().CurrentMission(), Mission(0)) << "the unclaimed reward is offered again on arrival";
}

// A saved fraction and the coin count it should give for a mission that asks for 4 coins.
struct RoundingCase {
  const char* name;
  float fraction;
  int restored;
};

// Joins the town fixture with the parameter interface, because this suite needs both a running
// town and a case value.
class MissionRestoreRounding : public MissionTownTest, public ::testing::WithParamInterface<RoundingCase> {};

TEST_P(MissionRestoreRounding, HalvesGoToTheEvenNeighbour) {
  MissionPlayerData record;
  record.activeMissionIndices = {0};
  record.missionProgressData[0] = GetParam().fraction;
  // The record has to be stored before the town starts, since the manager restores from it while
  // loading.
  PlayerPersistantData::SetMissionPlayerData(record);
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({EarnCoins(4), EarnCoins(100)})));
  // Reads the mission by its list index, so the check does not depend on it still being active
  // once a count of 4 has met its target.
  EXPECT_EQ(MissionAs<CollectCurrencyMissionSO>(0)._collectedAmount, GetParam().restored);
}

// The fraction is held to 0..1, multiplied by 4 and rounded. 0.625 gives 2.5, which goes to the
// even 2; 0.875 gives 3.5, which goes to the even 4. Rounding halves up would give 3 for the first
// case. 7.0 is held to 1 and gives 4, and -3.0 is held to 0.
INSTANTIATE_TEST_SUITE_P(Missions, MissionRestoreRounding,
                         ::testing::Values(RoundingCase{"TwoAndAHalfToTwo", 0.625f, 2},
                                           RoundingCase{"ThreeAndAHalfToFour", 0.875f, 4},
                                           RoundingCase{"DamagedAboveOneHeldToOne", 7.0f, 4},
                                           RoundingCase{"DamagedNegativeHeldToZero", -3.0f, 0}),
                         [](const ::testing::TestParamInfo<RoundingCase>& info) {
                           // The name becomes part of the test's name, where GoogleTest allows
                           // only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(MissionTracking, ADamagedRecordSkipsBadIndicesAndDuplicates) {
  MissionPlayerData record;
  // With four missions the valid indices are 0 to 3, so 7 and -1 are dropped and the second 2 is
  // ignored. That leaves {2}; the free places are then filled in list order with 1 and 3, as 0 is
  // already completed.
  record.activeMissionIndices = {7, -1, 2, 2};
  record.completedMissionIndices = {0, 0};
  PlayerPersistantData::SetMissionPlayerData(record);
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({EarnCoins(10), EarnCoins(20), EarnCoins(30), EarnCoins(40)})));
  EXPECT_EQ(ActiveIndices(), (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(Missions().CompletedMissionIndices(), std::vector<int>{0});
}

TEST_F(MissionTracking, CappedLevelSumTakesTheMostAdvancedBuildingsFirst) {
  // The coin mission plays no part in the counting; it only gives the town a list to start with.
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({EarnCoins(10)})));
  TovrenPlayerData record(kTownId);
  // Slot and level pairs, placed so that the most advanced building is not the first. Level 5 is
  // above the target of 3, so the cap matters too.
  for (auto [slot, level] : {std::pair{2, 1}, std::pair{3, 5}, std::pair{4, 2}}) {
    TovrenBuildingSlotPlayerData s(slot);
    s.tovrenSlotBuildingId = 101;
    s.tovrenSlotBuildingTypeId = 1;
    s.buildingFacilityUpgradesData[0] = level;
    record.tovrenBuildingSlotPlayerDatas.push_back(s);
  }
  // Counts from the record built above and not from the running town's own slots, while the town
  // supplies the building data.
  const MissionCounts counts(&Town(), record);
  UpgradeComponentMissionSO mission;
  mission.targetComponentId = 9001;
  mission.targetLevel = 3;
  mission.totalCount = 2;
  mission.SetCurrentCount(counts.TracksAtTarget(mission));
  // Takes the two highest levels, 5 and 2, and caps them at 3, giving 3 + 2 = 5 of 6. Going
  // through the slots in order would give 1 + 3 = 4.
  mission.SetProgressCount(counts.CappedLevelSum(mission));
  EXPECT_EQ(mission.GetProgressText(), "5/6") << "3 from the level-5 house, 2 from the level-2 one";
  EXPECT_NEAR(mission.Progress(), 0.833f, 0.001f);
  // Completion depends on the tracks at target and not on the level sum: only the level-5 house
  // has reached 3.
  EXPECT_FALSE(mission.IsCompleted()) << "one track at target of two";
  mission.buildingStructureType = {102};
  EXPECT_EQ(counts.CappedLevelSum(mission), 0) << "filtered to another building";
  EXPECT_EQ(MissionCounts(nullptr, record).CappedLevelSum(mission), 0) << "no town counts nothing";
}

}  // namespace
}  // namespace game::testing
