// A fresh game in the real town: the first mission asks for a house; building it and claiming pays.
#include <gtest/gtest.h>

#include "engine/core/Find.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/save/DataManager.h"
#include "game/progression/missions/BuildBuildingMissionSO.h"
#include "game/progression/missions/MissionBar.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/missions/MissionManager.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"
#include "game/town/screens/BuildBuildingsView.h"

#include "tests/scenarios/GameFixture.h"

namespace game::testing {
namespace {

// Follows the first mission through the real town, from the Go button to the build screen, the
// construction, the claim popup, the payout and the saved record. One mission pointer is kept
// throughout, and comparing it shows that the mission list, the bar and the popup share one
// definition. That definition carries run-time state such as completed and claimed, so the fixture
// releases the mission data before and after the test to keep that state from leaking between
// tests.
class FirstMissionScenario : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    MissionManager::ReleaseMissionDataForTesting();
  }
  void TearDown() override {
    GameTest::TearDown();
    MissionManager::ReleaseMissionDataForTesting();
  }
};

TEST_F(FirstMissionScenario, BuildingTheFirstHouseCompletesTheFirstMissionAndClaimingPaysIt) {
  // A player past the guided start: a running tutorial holds the claim popup back until it gives way.
  engine::Prefs::SetString(
      "TutorialPlayerData",
      R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":2},{"tutorialType":2,"tutorialState":2}]})");
  // Must come after the preference write above, which plays the part of a save left by an earlier
  // session.
  StartGame();
  ASSERT_TRUE(RunUntil([] { return MainSceneLoader::Instance() && MainSceneLoader::Instance()->IsLoaded(); }, 40))
      << "the town scene never finished loading";
  Frames(30);
  ASSERT_EQ(engine::FindObjectsOfType<MissionManager>(true).size(), 1u);
  MissionManager& missions = *MissionManager::Instance();
  ASSERT_EQ(missions.ActiveMissions().size(), 3u);
  // The cast checks the mission's kind and gives access to its building id. The raw pointer is
  // still used after the mission has left the active list.
  auto* first = dynamic_cast<BuildBuildingMissionSO*>(missions.ActiveMissions().front().get());
  ASSERT_NE(first, nullptr) << "the first mission asks for a house";
  EXPECT_EQ(missions.IndexOf(first), 0);
  // The building is looked up by the mission's own id, so the test follows the content if the
  // mission names another house.
  const auto house = TovrenManager::Instance()->GetBaseCityBuildingDataSOOfBuildingId(first->buildingId);
  ASSERT_TRUE(house);
  ASSERT_TRUE(house->buildingInstallTime);
  // The wait further down relies on this limit: it gives up after 60 seconds of game time.
  EXPECT_LT(house->buildingInstallTime->GetTotalSeconds(), 60.0) << "its construction takes under a minute";

  // The player presses the bar's Go button, which opens the build screen of a slot that takes it.
  MissionBar* bar = engine::FindObjectOfType<MissionBar>();
  ASSERT_NE(bar, nullptr) << "the heads-up view shows the mission bar";
  EXPECT_EQ(bar->currentMission.get(), first);
  bar->OnGoButtonClicked();
  Frames(30);
  auto* ui = MainSceneUIManager::Instance();
  BuildBuildingsView* build = ui->GetView<BuildBuildingsView>();
  ASSERT_TRUE(build && build->IsActive());
  // The slot is the one the Go button led to. The test picks none itself and only checks that this
  // one accepts the building.
  BuildingSlot* slot = build->TargetBuildingSlot();
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(slot->CanBuildThisBuildingInSlot(first->buildingId));
  build->OnInstallBuildingInSlot(house);
  Frames(30);
  ASSERT_NE(slot->CityBuilding(), nullptr);
  EXPECT_FALSE(first->IsCompleted()) << "under construction";

  // Wait out the construction (under a minute of game time).
  for (int i = 0; i < 600 && !first->IsCompleted(); ++i) {
    // The clock and the frame move by the same 0.1 s, so code that reads either one sees the same
    // time pass.
    clock_->Advance(engine::TimeSpan::FromSeconds(0.1));
    Frames(1, 0.1);
  }
  ASSERT_TRUE(first->IsCompleted()) << "the finished house must complete the mission";
  EXPECT_FALSE(missions.ActiveMissions().empty());
  // No frame has run since completion was noticed, so the mission must leave the active list
  // without waiting for its claim.
  EXPECT_NE(missions.ActiveMissions().front().get(), first) << "retired at once";
  Frames(30);
  MissionClaimView* claim = ui->GetView<MissionClaimView>();
  ASSERT_TRUE(claim->IsActive()) << "the finished building offers the claim";
  ASSERT_EQ(claim->CurrentMission().get(), first);

  CoinCurrency* coins = DataManager::Instance()->GetCoinCurrency();
  // Copied before the claim, so the payout is checked as a difference and the starting balance
  // doesn't matter.
  const BigNumber before = coins->BigValue();
  claim->OnButtonClick_Claim();
  EXPECT_TRUE(first->IsClaimed());
  EXPECT_EQ(coins->BigValue(), before + BigNumber(first->reward.GetAmount(), 0));
  Frames(60);
  EXPECT_FALSE(claim->IsActive());
  // The saved index is the mission's place in the list, the 0 that IndexOf gave earlier.
  EXPECT_EQ(PlayerPersistantData::GetMissionPlayerData()->completedMissionIndices, std::vector<int>{0});
}

}  // namespace
}  // namespace game::testing
