// Mission screens and navigation in the test town: the list, the claim popup, the bar and the Go buttons.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/interface/effects/VFXView.h"
#include "game/interface/views/AutoOpenPopupHandler.h"
#include "game/interface/views/MainView.h"
#include "game/progression/missions/MissionBar.h"
#include "game/progression/missions/MissionClaimViewOpener.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildingsUpgradeView.h"

#include "tests/game/progression/missions/MissionTownFixture.h"

namespace game::testing {
namespace {

using nlohmann::json;

// Drives the mission screens of a running town through the same handlers that buttons and the
// popup chain call, then reads back what the views show. A test starts the town with its own
// mission list, changes the town or the coins, and lets frames run wherever a popup or screen
// needs time to open or close. Missions are checked by their index in that list, so one that has
// left the active list can still be compared with what the popup or the bar shows.
class MissionScreens : public MissionTownTest {
 protected:
  // Dereferences the view unchecked, so it may be called only once the town's UI manager is up,
  // that is after StartWithMissions.
  static MissionView& List() { return *View<MissionView>(); }
  // Reads the object's own active flag and not its parents'. A null component counts as not shown.
  static bool Shown(engine::Component* c) { return c && c->gameObject().activeSelf(); }
  // Reaches the bar through the main view's reference and gives null when the view or the
  // reference is missing, so callers assert the result before using it.
  static MissionBar* Bar() {
    auto* main = View<MainView>();
    return main && main->_missionBar.Get() ? main->_missionBar.Get()->gameObject().GetComponent<MissionBar>() : nullptr;
  }
};

TEST_F(MissionScreens, ListShowsOneRowPerActiveMissionOrTheAllDoneMessage) {
  // Two missions against three rows: the third row has nothing to show and must be hidden.
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({Build(101), EarnCoins(500)})));
  View<MainView>()->OnButtonClick_Mission();
  Frames(30);
  ASSERT_TRUE(List().IsActive()) << "the heads-up missions button opens the list";
  ASSERT_EQ(List().missionUIItems.size(), 3u);
  EXPECT_TRUE(Shown(List().GetMissionUiItem(0)));
  EXPECT_TRUE(Shown(List().GetMissionUiItem(1)));
  EXPECT_FALSE(Shown(List().GetMissionUiItem(2)));
  EXPECT_FALSE(List()._allMissionCompletedMsg.Get()->activeSelf());
  // Valid rows are 0 to 2; an index past either end gives null instead of a bad access.
  EXPECT_EQ(List().GetMissionUiItem(3), nullptr);
  EXPECT_EQ(List().GetMissionUiItem(-1), nullptr);

  MissionUIItem& build = *List().GetMissionUiItem(0);
  MissionUIItem& coins = *List().GetMissionUiItem(1);
  EXPECT_EQ(build.missionIcon.Get()->color(), build.blueIconColor) << "building kinds show the blue icon";
  EXPECT_EQ(coins.missionIcon.Get()->color(), engine::Color(1, 1, 1, 1)) << "collect kinds show it white";
  // The text is counted amount over required amount, here nothing yet out of 500.
  EXPECT_EQ(coins._progressText.Get()->text(), "0/500");
  EXPECT_TRUE(Shown(coins.GoButton()));
  EXPECT_FALSE(Shown(coins.claimButton.Get()));

  // One house meets mission 0 and 500 coins meet mission 1. No third mission can move up, so the
  // active list ends empty. No frames run before the checks, which means the list must redraw
  // within these calls.
  BuildNow(101, 2);
  Coins().Add(500.0f);
  EXPECT_TRUE(Missions().ActiveMissions().empty());
  EXPECT_FALSE(Shown(List().GetMissionUiItem(0))) << "the list redraws on the manager's update";
  EXPECT_TRUE(List()._allMissionCompletedMsg.Get()->activeSelf());
}

TEST_F(MissionScreens, ClaimPopupWorksOffTheQueueOneMissionAfterAnother) {
  // The first two missions pay in different currencies, 50 of currency 2 and 70 of currency 1, so
  // each claim can be told apart by balance. The third needs 900 coins and stays open, since 100
  // earned plus 70 paid falls far short.
  ASSERT_NO_FATAL_FAILURE(
      StartWithMissions(json::array({Build(101, 1, Reward(2, 50)), EarnCoins(100, Reward(1, 70)), EarnCoins(900)})));
  // Taken before anything is claimed, so the later check measures the claim's payment alone.
  const float gems = DataManager::Instance()->GetCurrency(2)->Value();
  BuildNow(101, 2);
  Coins().Add(100.0f);
  ASSERT_EQ(ClaimView().QueuedCount(), 2u);
  EXPECT_FALSE(ClaimView().IsActive()) << "completion alone opens nothing";

  // Called directly to ask for the popup, because completing a mission only fills the queue.
  ClaimView().CanViewMission({});
  Frames(30);
  ASSERT_TRUE(ClaimView().IsActive());
  EXPECT_EQ(ClaimView().CurrentMission(), Mission(0));
  ClaimView().CanViewMission({});
  EXPECT_EQ(ClaimView().CurrentMission(), Mission(0)) << "asking again while open keeps the shown mission";

  // One click pays the reward, marks the mission claimed and moves to the next queued one. No
  // frames run before the checks, so all of this must happen inside the call.
  ClaimView().OnButtonClick_Claim();
  EXPECT_FLOAT_EQ(DataManager::Instance()->GetCurrency(2)->Value(), gems + 50) << "50 gems paid";
  EXPECT_TRUE(Mission(0)->IsClaimed());
  VFXView* effects = View<VFXView>();
  ASSERT_NE(effects, nullptr);
  EXPECT_TRUE(effects->Gem()->IsAnimationInProgress()) << "a gem flies to its counter";
  EXPECT_EQ(effects->Gem()->AnimatedObjects().size(), 1u) << "one icon whatever the amount";
  EXPECT_EQ(ClaimView().CurrentMission(), Mission(1)) << "the next queued mission at once";

  // Read after the first claim and before the second, so the difference is exactly the 70 coins of
  // mission 1.
  const BigNumber coins = DataManager::Instance()->GetCoinCurrency()->BigValue();
  ClaimView().OnButtonClick_Claim();
  EXPECT_EQ(DataManager::Instance()->GetCoinCurrency()->BigValue(), coins + BigNumber(70, 0));
  // Hiding takes some frames; the popup is not expected to be inactive right after the last claim.
  Frames(60);
  EXPECT_FALSE(ClaimView().IsActive()) << "hidden after the last";
  EXPECT_FALSE(ClaimView().HasCompletedMissions());
}

TEST_F(MissionScreens, TheChainsClaimLinkOffersRewardsAndContinuesWhenThePopupHides) {
  // Four missions, so that three are still active after mission 0 retires during start-up.
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({Build(102), EarnCoins(500), EarnCoins(600), EarnCoins(700)})));
  // Mission 0 was met by the first-run house; the chain ran when the town came up.
  auto* chain = AutoOpenPopupHandler::Instance();
  ASSERT_NE(chain, nullptr);
  ASSERT_NE(chain->GetAutoOpenChecker<MissionClaimViewOpener>(), nullptr);
  Frames(30);
  ASSERT_TRUE(ClaimView().IsActive()) << "the popup chain opens the claim popup on arrival";
  // Saved before the claim because claiming lets the chain move on. Index 1 is the second link,
  // where the chain waits while the popup is open.
  const int index = chain->CurrentCheckingIndex();
  ClaimView().OnButtonClick_Claim();
  EXPECT_EQ(index, 1) << "after the earnings link";
  // An index equal to the number of checkers lies one past the last link, which is how a finished
  // chain reads.
  Frames(40);
  // The links after the claim link are not due: one step on runs the chain to its end, once.
  EXPECT_EQ(chain->CurrentCheckingIndex(), static_cast<int>(chain->autoOpenPopupCheckers.size()))
      << "the chain goes on once the popup hides";
}

TEST_F(MissionScreens, BarShowsTheFirstActiveMissionAndItsGoButtonNavigates) {
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({Build(101), EarnCoins(500), EarnCoins(600)})));
  MissionBar* bar = Bar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->gameObject().activeInHierarchy());
  EXPECT_EQ(bar->currentMission, Mission(0));
  // Build(101) asks for one house by default, and none stands yet.
  EXPECT_EQ(bar->missionProgressText.Get()->text(), "0/1");

  bar->OnGoButtonClicked();
  Frames(30);
  auto* build = View<BuildBuildingsView>();
  ASSERT_TRUE(build && build->IsActive()) << "a build mission opens the build screen of an empty slot";
  // Slot 1 already holds the free house 102, so slot 2 is the empty slot that navigation is
  // expected to pick.
  EXPECT_EQ(build->TargetBuildingSlot(), &Slot(2));
  // The screen must be closed before the house is placed, as BuildNow places it directly and not
  // through this screen.
  build->Hide();
  Frames(30);

  BuildNow(101, 2);
  EXPECT_EQ(bar->currentMission, Mission(0)) << "the bar keeps the retired mission until its next refresh";
  EXPECT_TRUE(bar->_completedSign.Get()->activeSelf());
  ClaimView().CanViewMission({});
  Frames(30);  // the popup takes claims once it has slid in
  ClaimView().OnButtonClick_Claim();
  // Mission 1 moves up because mission 0 has left the active list; the completed sign goes away
  // with it.
  EXPECT_EQ(bar->currentMission, Mission(1)) << "a claim in the popup refreshes the bar";
  EXPECT_FALSE(bar->_completedSign.Get()->activeSelf());
}

TEST_F(MissionScreens, GoOnACompletedMissionWithTheUpgradeScreenOpenOnlyClosesIt) {
  // Two houses are required so that the first leaves the mission open at 1/2. The upgrade screen
  // can then open while the bar still tracks it, and the second house completes it underneath.
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({Build(101, 2), EarnCoins(500), EarnCoins(600)})));
  MissionBar* bar = Bar();
  ASSERT_NE(bar, nullptr);
  BuildNow(101, 2);
  auto* upgrade = View<BuildingsUpgradeView>();
  ASSERT_NE(upgrade, nullptr);
  upgrade->Show(Slot(2));  // borrows the bar, which refreshes on the mission still open
  Frames(30);
  ASSERT_TRUE(upgrade->IsActive());
  ASSERT_EQ(bar->currentMission, Mission(0));
  BuildNow(101, 3);
  ASSERT_TRUE(bar->currentMission->IsCompleted());
  // The bar still holds mission 0, now completed, so this click takes the completed path and not
  // the navigation one.
  bar->OnGoButtonClicked();
  Frames(30);
  EXPECT_FALSE(upgrade->IsActive());
  EXPECT_FALSE(View<BuildBuildingsView>()->IsActive()) << "no navigation for the completed mission";
  EXPECT_TRUE(ClaimView().IsActive()) << "closing the upgrade screen offers the waiting claim";
}

TEST_F(MissionScreens, UpgradeNavigationPicksTheMostAdvancedBuildingWithRoomAndSelectsTheTrack) {
  // With target level 3, both houses still have room after the purchases below: slot 3 reaches
  // level 2 and slot 2 level 1.
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({Upgrade(9001, 3, 1), EarnCoins(500), EarnCoins(600)})));
  BuildNow(101, 2);
  BuildNow(101, 3);
  BuyLevel(3, 9001);
  BuyLevel(3, 9001);
  BuyLevel(2, 9001);
  // Calls the manager directly, without the bar, so only its choice of slot and track is tested.
  Missions().RedirectToView(Mission(0).get());
  Frames(30);
  auto* upgrade = View<BuildingsUpgradeView>();
  ASSERT_TRUE(upgrade->IsActive());
  EXPECT_EQ(upgrade->TargetBuildingSlot(), &Slot(3)) << "level 2 wins over level 1";
  ASSERT_TRUE(upgrade->SelectedBuildingUpgradeDataSO());
  EXPECT_EQ(upgrade->SelectedBuildingUpgradeDataSO()->componentId, 9001);
}

TEST_F(MissionScreens, DeadEndsWriteOneWarningAndOpenNothing) {
  // None of the three missions leads to a screen: resource 4 has no destination, no building
  // offers component 9999, and a currency mission only logs.
  ASSERT_NO_FATAL_FAILURE(StartWithMissions(json::array({Resource(4, 10), Add(9999), EarnCoins(10)})));
  engine::LogCapture capture;
  Missions().RedirectToView(Mission(0).get());
  EXPECT_TRUE(capture.Contains("Unknown resource ID: 4")) << "coal has no place to go";
  Missions().RedirectToView(Mission(1).get());
  // Gives a screen opened by mistake time to become active, so the two checks below would notice
  // it.
  Frames(10);
  EXPECT_FALSE(View<BuildBuildingsView>()->IsActive());
  EXPECT_FALSE(View<BuildingsUpgradeView>()->IsActive());
  EXPECT_TRUE(capture.Contains(
      "All buildings with component 9999 already have the component installed and no empty slots available"));
  EXPECT_EQ(capture.Count("No suitable building slots found for component ID: 9999"), 2)
      << "existing buildings, then empty slots";
  // The currency case is an informational line; the game's profile may log warnings only.
  const engine::LogLevel level = engine::Log::MinLevel();
  // The level is shared by the whole process. It has to be lowered before the redirect, or the
  // line may be dropped, and is put back straight after so that later tests keep their setting.
  engine::Log::SetMinLevel(engine::LogLevel::Info);
  Missions().RedirectToView(Mission(2).get());
  engine::Log::SetMinLevel(level);
  EXPECT_TRUE(capture.Contains("Opening currency collection menu for currency ID: 1"));
}

}  // namespace
}  // namespace game::testing
