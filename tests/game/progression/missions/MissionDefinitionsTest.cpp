// Mission definitions: progress, text and completion of the five kinds, claiming once, and "$type" data.
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/economy/GemsCurrency.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/progression/missions/AddComponentMissionSO.h"
#include "game/progression/missions/BuildBuildingMissionSO.h"
#include "game/progression/missions/CollectCurrencyMissionSO.h"
#include "game/progression/missions/CollectResourceMissionSO.h"
#include "game/progression/missions/MissionDataSO.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/UpgradeComponentMissionSO.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/BuildingUpgradesDataSO.h"
#include "game/town/model/TovrenDataSO.h"

namespace game {
namespace {

// Pins down the rules of the mission definitions: how counts become text, progress and completion,
// how listeners hear of changes, when a claim pays and how JSON turns into typed missions. The
// plain tests build definitions on the stack, while the claim fixture adds a preference store and
// a currency to pay into. The last test loads the game's own mission list and checks its targets
// against the first town. Loaded missions keep run-time state, so the tests that load a list
// release it before they end.
struct ProgressProbe : engine::Trackable {
  void OnProgress() { ++reports; }
  int reports = 0;
};

TEST(MissionDefinitions, CountersDriveProgressTextAndCompletion) {
  AddComponentMissionSO add;
  add.SetCurrentCount(2);
  // The default target is 1, so a count of 2 shows as it is in the text while the progress stops
  // at 1.0.
  EXPECT_EQ(add.GetProgressText(), "2/1") << "the text is not clamped";
  EXPECT_FLOAT_EQ(add.Progress(), 1.0f);
  EXPECT_TRUE(add.IsCompleted());

  CollectCurrencyMissionSO coins;
  // 200 of the default 500 is not enough; the next gain brings the sum to 550 and completes the
  // mission.
  coins.AddCollectedAmount(200);
  EXPECT_FALSE(coins.IsCompleted());
  coins.AddCollectedAmount(350);
  EXPECT_EQ(coins.GetProgressText(), "550/500") << "currency gains add up";
  EXPECT_TRUE(coins.IsCompleted());

  CollectResourceMissionSO water;
  water.AddCollectedAmount(80);
  // The second call replaces the first. A sum would be 110 and pass the target of 100, so these
  // two amounts tell the two rules apart.
  water.AddCollectedAmount(30);
  EXPECT_EQ(water.GetProgressText(), "30/100") << "a resource mission holds the amount held, not a sum";
  EXPECT_FALSE(water.IsCompleted());

  UpgradeComponentMissionSO upgrade;
  upgrade.targetLevel = 3;
  upgrade.totalCount = 2;
  upgrade.SetCurrentCount(1);
  // Two separate counters are at work. This one is the level sum, measured against targetLevel
  // times totalCount, here 3 * 2 = 6, and it drives the text and the progress. The count set just
  // before is measured against totalCount alone and decides completion.
  upgrade.SetProgressCount(4);
  EXPECT_EQ(upgrade.GetProgressText(), "4/6");
  EXPECT_NEAR(upgrade.Progress(), 0.667f, 0.001f);
  EXPECT_FALSE(upgrade.IsCompleted()) << "completion counts tracks at target, not the level sum";
  upgrade.SetCurrentCount(2);
  EXPECT_TRUE(upgrade.IsCompleted());

  BuildBuildingMissionSO build;
  build.requiredCount = 2;
  build.IncrementCount(1);
  build.IncrementCount(1);
  EXPECT_EQ(build.GetProgressText(), "1/2") << "IncrementCount is a recount";
  build.IncrementCount(2);
  EXPECT_TRUE(build.IsCompleted());
  // Completion latches but progress follows the count, so the mission ends up completed with a
  // progress of 0/2 = 0.0. Neither value can be worked out from the other.
  build.IncrementCount(0);
  EXPECT_TRUE(build.IsCompleted()) << "a lower recount never clears completion";
  EXPECT_FLOAT_EQ(build.Progress(), 0.0f);
}

TEST(MissionDefinitions, InitializeResetsAllButTheUpgradeProgressSum) {
  UpgradeComponentMissionSO upgrade;
  upgrade.targetLevel = 2;
  upgrade.totalCount = 1;
  upgrade.SetProgressCount(2);
  upgrade.SetCurrentCount(1);
  upgrade.isClaimed = true;
  // Clears the count and both flags but leaves the level sum. With a target of 2 * 1 = 2 the text
  // still reads "2/2" on a mission that is no longer completed.
  upgrade.Initialize();
  EXPECT_EQ(upgrade._currentCount, 0);
  EXPECT_FALSE(upgrade.IsCompleted());
  EXPECT_FALSE(upgrade.IsClaimed());
  EXPECT_EQ(upgrade.GetProgressText(), "2/2") << "the sum waits for tracking's recount";

  CollectCurrencyMissionSO coins;
  coins.AddCollectedAmount(999);
  coins.Initialize();
  EXPECT_EQ(coins.GetProgressText(), "0/500");
  EXPECT_FALSE(coins.IsCompleted());
}

TEST(MissionDefinitions, ZeroTargetsReadAsReachedInsteadOfNaN) {
  // 0/0 would otherwise be saved as the mission's progress; saved records never hold NaN.
  UpgradeComponentMissionSO upgrade;
  // A target level of 0 makes the product with totalCount 0 as well, whatever totalCount holds.
  upgrade.targetLevel = 0;
  EXPECT_FLOAT_EQ(upgrade.Progress(), 1.0f);
  BuildBuildingMissionSO build;
  build.requiredCount = 0;
  EXPECT_FALSE(std::isnan(build.Progress()));
  EXPECT_FLOAT_EQ(build.Progress(), 1.0f);
}

TEST(MissionDefinitions, ProgressReportsReachBoundListenersOnce) {
  CollectCurrencyMissionSO coins;
  ProgressProbe probe;
  EXPECT_TRUE(coins.RegisterOnProgressUpdated(&probe, &ProgressProbe::OnProgress));
  // The result tells whether the listener was added. Were the same pair listed twice, a single
  // gain would report twice and the totals below would be off.
  EXPECT_FALSE(coins.RegisterOnProgressUpdated(&probe, &ProgressProbe::OnProgress)) << "listed once";
  coins.AddCollectedAmount(1);
  UpgradeComponentMissionSO upgrade;
  upgrade.RegisterOnProgressUpdated(&probe, &ProgressProbe::OnProgress);
  upgrade.SetCurrentCount(1);  // counts without a report
  upgrade.SetProgressCount(1);
  // One report came from the coins and one from the upgrade's level sum.
  EXPECT_EQ(probe.reports, 2);
  {
    // This listener dies at the end of the block while the mission still has it registered. The
    // next gain must then reach the surviving probe alone, taking its total from 2 to 3.
    ProgressProbe gone;
    coins.RegisterOnProgressUpdated(&gone, &ProgressProbe::OnProgress);
  }
  coins.AddCollectedAmount(1);  // the destroyed listener is skipped (ASan would catch a call)
  EXPECT_EQ(probe.reports, 3);
}

TEST(MissionDefinitions, CurrencyGainsNearTheIntLimitDoNotOverflow) {
  CollectCurrencyMissionSO coins;
  coins.requiredAmount = 2147483647;
  coins.AddCollectedAmount(2147483647);
  // The true sum, 4294967294, doesn't fit an int, and signed overflow is undefined in C++, so the
  // total has to stop at the limit. The required amount is that same limit, so stopping even one
  // short would leave the mission incomplete.
  coins.AddCollectedAmount(2147483647);
  EXPECT_EQ(coins._collectedAmount, 2147483647);
  EXPECT_TRUE(coins.IsCompleted());
}

// Gives claims a real currency to pay into. Rewards name their currency by id, so the 2 in the
// dictionary has to match the 2 in the rewards of the tests.
class MissionClaimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SQLite keeps a ":memory:" database off the disk, so each test starts with empty preferences
    // and leaves nothing behind.
    engine::Prefs::Install(engine::SqlitePreferenceStore::Open(":memory:"));
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPrefbsHelper::SetSaveData(true);
    PlayerPersistantData::ResetForTesting();
    gems_ = std::make_shared<GemsCurrency>();
    gems_->key = "Gems";
    gems_->currencyId = 2;
    // The key and the id are filled in first, so that initialization already finds them set.
    gems_->Init();
    PlayerPersistantData::SetCurrancyDictionary({{2, gems_}});
  }
  // Takes things down roughly in reverse: the currency goes while the preference store is still
  // installed, and the store is removed only after the player data and the preference helper are
  // reset.
  void TearDown() override {
    gems_->OnDestroy();
    PlayerPersistantData::ResetForTesting();
    PlayerPrefbsHelper::ResetForTesting();
    engine::Prefs::Install(nullptr);
    engine::Resources::ClearCache();
  }
  std::shared_ptr<GemsCurrency> gems_;
};

TEST_F(MissionClaimTest, ClaimRewardPaysOnlyACompletedUnclaimedMissionOnce) {
  BuildBuildingMissionSO build;
  build.reward = CurrencyReward(2, 50);
  // A refused claim must not set the claimed flag, or the mission could never pay once it is
  // completed.
  build.ClaimReward();
  EXPECT_FLOAT_EQ(gems_->Value(), 0.0f) << "not completed: nothing paid";
  EXPECT_FALSE(build.IsClaimed());
  // One building meets the default requirement of 1, so the next claim is the one that pays.
  build.IncrementCount(1);
  build.ClaimReward();
  EXPECT_FLOAT_EQ(gems_->Value(), 50.0f);
  EXPECT_TRUE(build.IsClaimed());
  build.ClaimReward();
  EXPECT_FLOAT_EQ(gems_->Value(), 50.0f) << "a second claim pays nothing";
}

TEST_F(MissionClaimTest, MissionListReadsPathsAndInlineMissionsWithTypeDispatch) {
  using nlohmann::json;
  engine::Resources::RegisterJson("Test/Missions/Build", {{"$type", "BuildBuildingMissionSO"},
                                                          {"missionName", "Build"},
                                                          {"buildingId", 4},
                                                          {"reward", {{"currencyID", 2}, {"currencyValue", 5}}}});
  // A list entry takes one of two forms: a string is a path to a mission stored on its own, and an
  // object is a mission written in place. In both, "$type" picks the class to create.
  engine::Resources::RegisterJson("Test/Missions/List",
                                  {{"availableMissions", json::array({"Test/Missions/Build",
                                                                      {{"$type", "UpgradeComponentMissionSO"},
                                                                       {"targetComponentId", 9},
                                                                       {"buildingStructureType", {1, 2}},
                                                                       {"targetLevel", 3}}})}});
  auto list = MissionManager::LoadMissionData("Test/Missions/List");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->availableMissions.size(), 2u);
  auto* build = dynamic_cast<BuildBuildingMissionSO*>(list->availableMissions[0].get());
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(build->buildingId, 4);
  EXPECT_EQ(build->requiredCount, 1) << "authored defaults hold when absent";
  EXPECT_EQ(build->reward.GetAmount(), 5);
  EXPECT_EQ(build, engine::Resources::Load<BaseMissionSO>("Test/Missions/Build").get())
      << "a path resolves to the shared definition, so tutorials naming it see the same run-time state";
  auto* upgrade = dynamic_cast<UpgradeComponentMissionSO*>(list->availableMissions[1].get());
  ASSERT_NE(upgrade, nullptr);
  // Neither this flag nor totalCount appears in the JSON, so both values come from the class
  // defaults.
  EXPECT_TRUE(upgrade->isTargetLevel);
  EXPECT_EQ(upgrade->totalCount, 1);
  EXPECT_EQ(upgrade->buildingStructureType, (std::vector<int>{1, 2}));
  // The index is the position in the list, and a null mission gives -1.
  EXPECT_EQ(list->IndexOf(upgrade), 1);
  EXPECT_EQ(list->IndexOf(nullptr), -1);

  // Completing the mission marks this very object: a list read again from JSON would hold a fresh,
  // uncompleted one.
  build->IncrementCount(1);
  engine::Resources::UnloadUnusedAssets();
  EXPECT_EQ(MissionManager::LoadMissionData("Test/Missions/List"), list) << "held for the run across unloads";
  EXPECT_TRUE(build->IsCompleted());
  MissionManager::ReleaseMissionDataForTesting();

  // The capture must exist before the load, since the message is logged during it. One unknown
  // type fails the whole list; the entry is not just skipped.
  engine::LogCapture capture;
  engine::Resources::RegisterJson("Test/Missions/Bad", {{"availableMissions", json::array({{{"$type", "Nope"}}})}});
  EXPECT_FALSE(MissionManager::LoadMissionData("Test/Missions/Bad"));
  EXPECT_TRUE(capture.Contains("unknown $type 'Nope' for mission"));
}

TEST(MissionContent, TheGamesMissionListLoadsWithTargetsOfAtLeastOne) {
  engine::LogCapture capture;
  // Starts from an empty cache, so definitions that earlier tests may have changed are not reused;
  // the progress check below needs untouched missions.
  engine::Resources::ClearCache();
  auto list = MissionManager::LoadMissionData();
  ASSERT_TRUE(list) << "check content/Resources/Missions; log: "
                    << (capture.Lines().empty() ? "" : capture.Lines().front());
  // Stops the test on a short list, which also makes the access to the first entry below valid.
  ASSERT_GE(list->availableMissions.size(), 3u);
  EXPECT_NE(dynamic_cast<BuildBuildingMissionSO*>(list->availableMissions[0].get()), nullptr)
      << "the first mission asks for a house";
  for (const auto& mission : list->availableMissions) {
    ASSERT_TRUE(mission);
    EXPECT_FALSE(mission->missionName.empty());
    // An untouched mission has counted nothing, and a zero target reads as progress 1.0, so
    // anything below 1.0 shows that the target is above zero.
    EXPECT_LT(mission->Progress(), 1.0f) << mission->missionName << ": a target of 0 would be met at once";
    EXPECT_GT(mission->reward.GetAmount(), 0) << mission->missionName;
    EXPECT_TRUE(mission->reward.currencyID == 1 || mission->reward.currencyID == 2) << mission->missionName;
  }

  // Every target names something the first town has.
  auto town = engine::Resources::Load<TovrenDataSO>("Tovrens/Tovren_1/TovrenData");
  ASSERT_TRUE(town);
  // Tells whether at least one installable building offers the component. With ids {1, 2} only
  // those two buildings are searched; an empty list means that every building counts.
  auto hasTrack = [&](int componentId, const std::vector<int>& buildingIds) {
    for (const auto& building : town->installableBuildings) {
      if (!buildingIds.empty() &&
          std::find(buildingIds.begin(), buildingIds.end(), building->buildingId) == buildingIds.end())
        continue;
      // A building without upgrade data is passed over, and the search goes on with the next one.
      if (building->buildingUpgradesDataSO && building->buildingUpgradesDataSO->GetBuildingUpgrade(componentId))
        return true;
    }
    return false;
  };
  // Each mission is tried against the kinds whose targets can be checked here; a currency mission
  // matches none of them and passes through. The trace adds the mission's name to a failure
  // message.
  for (const auto& mission : list->availableMissions) {
    SCOPED_TRACE(mission->missionName);
    if (auto* build = dynamic_cast<BuildBuildingMissionSO*>(mission.get())) {
      EXPECT_TRUE(town->GetBuildingDataOf(build->buildingId));
    }
    if (auto* upgrade = dynamic_cast<UpgradeComponentMissionSO*>(mission.get())) {
      EXPECT_TRUE(hasTrack(upgrade->targetComponentId, upgrade->buildingStructureType));
    }
    if (auto* add = dynamic_cast<AddComponentMissionSO*>(mission.get())) {
      EXPECT_TRUE(hasTrack(add->targetComponentId, add->buildingStructureType));
    }
    if (auto* resource = dynamic_cast<CollectResourceMissionSO*>(mission.get())) {
      EXPECT_GE(resource->resourceId, 1);
      EXPECT_LE(resource->resourceId, 3) << "coal has no Go destination";
    }
  }
  // Releases the held list as well as the cache, so a later test loads its missions afresh.
  MissionManager::ReleaseMissionDataForTesting();
  engine::Resources::ClearCache();
}

}  // namespace
}  // namespace game
