// Every screen a player meets, opened in the real game in the state a player would see it, passes
// the interface toolkit's layout check: its texts fit, and what can be pressed is on the screen
// and not under something else.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"

#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/managers/MiniGameplaySceneUIManager.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/interface/views/DevelopmentOptionsView.h"
#include "game/interface/views/IdleCurrencyCollectView.h"
#include "game/interface/views/MainView.h"
#include "game/interface/views/SettingsView.h"
#include "game/minigames/mine/MineAreaManager.h"
#include "game/minigames/mine/MineMainView.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionView.h"
#include "game/progression/tutorials/TutorialChatView.h"
#include "game/progression/tutorials/TutorialElementHandler.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/views/InstallProgressUI.h"
#include "game/town/buildings/views/TovrenUIManager.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/BuildingInstallView.h"
#include "game/town/screens/BuildingsUpgradeView.h"

#include "tests/scenarios/GameFixture.h"

namespace game::testing {
namespace {

/// A town some way into play: six houses (the starter cottage at level 4), one under
/// construction, the restaurant, the generator, the reservoir (no water held) and the land-deed
/// office; the first-run tutorials done.
void WriteMidGameSave() {
  // Builds the saved record of one slot. The installed flag is the text "True" or "False", not a
  // JSON boolean. An unfinished building also carries its end time, which must lie ahead of the
  // test clock: otherwise slot 6 would count as finished and the tests of its countdown would find
  // none.
  auto slot = [](int id, int type, int structure, int building, nlohmann::json upgrades, bool installed = true) {
    nlohmann::json data = installed ? nlohmann::json{{"IsInstalled", "True"}}
                                    : nlohmann::json{{"IsInstalled", "False"},
                                                     {"InstallationEndTime", "2026-12-30T10:00:00.0000000+00:00"}};
    return nlohmann::json{{"tovrenSlotId", id},
                          {"tovrenSlotBuildingTypeId", type},
                          {"tovrenSlotBuildingStructureTypeId", structure},
                          {"tovrenSlotBuildingId", building},
                          {"buildingPersistantData", data},
                          {"buildingFacilityUpgradesData", upgrades}};
  };
  // The arguments run slot id, building type, structure type, building id, then a level for each
  // upgrade track, so slot 1 holds building 1 with track 0 at level 4. Ids 8 and 9 have no record,
  // which leaves slot 8 as the empty plot that the build screen test opens.
  nlohmann::json slots = nlohmann::json::array(
      {slot(1, 1, 1, 1, {{"0", 4}}), slot(2, 1, 2, 2, {{"0", 1}}), slot(3, 1, 3, 3, {{"0", 1}}),
       slot(4, 1, 10, 4, {{"0", 1}}), slot(5, 1, 11, 5, {{"0", 0}}), slot(6, 1, 12, 6, {{"0", 0}}, false),
       slot(7, 2, 4, 7, {{"0", 1}, {"1", 0}, {"2", 1}, {"3", 0}, {"4", 1}}), slot(10, 5, 7, 10, {{"0", 1}}),
       slot(11, 6, 8, 11, {{"0", 1}}), slot(12, 7, 9, 12, {{"0", 1}})});
  engine::Prefs::SetString("TovrenPData_1",
                           nlohmann::json{{"tovrenId", 1}, {"tovrenBuildingSlotPlayerDatas", slots}}.dump());
  // Coins are kept as text with an exponent: "2500e0" stands for 2500.
  engine::Prefs::SetString("Coins_big", "2500e0");
  engine::Prefs::SetFloat("Population", 30);
  engine::Prefs::SetString("MainPlayerProgressData", R"({"currentTovrenId":1,"currentSavedTovrenDatas":[1]})");
  // Item 2 is water, and its amount of 0 matters: the upgrade test expects the cottage's alert
  // about missing water, and the build test expects the hint that speaks of it.
  engine::Prefs::SetString(
      "InventoryPlayerData",
      R"({"inventoryItemDatas":[{"id":1,"amount":5},{"id":2,"amount":0},{"id":3,"amount":4},{"id":4,"amount":1}]})");
  nlohmann::json tutorials = nlohmann::json::array();
  // Types 1 to 8 all get state 2, done. A tutorial left open could lay its own overlay over the
  // screen being checked.
  for (int t = 1; t <= 8; ++t) tutorials.push_back({{"tutorialType", t}, {"tutorialState", 2}});
  engine::Prefs::SetString("TutorialPlayerData", nlohmann::json{{"tutorialPlayerDatas", tutorials}}.dump());
  // The indices 0 to 9 are split without overlap: 4, 6 and 9 are active, the other seven
  // completed. The progress map has an entry for each active one. The claim test needs at least
  // one active mission to show.
  engine::Prefs::SetString("MissionPlayerData",
                           R"({"activeMissionIndices":[4,6,9],"completedMissionIndices":[0,1,3,2,5,7,8],)"
                           R"("missionProgressData":{"4":0.0,"6":0.5,"9":0.0}})");
  engine::Prefs::Save();
}

// Each test calls StartMidGameTown, fetches a view, shows it if it is not up already, and hands
// its transform to ExpectLaidOut after enough frames for the show to end. Checking sooner would
// measure a screen still in motion.
class ScreenLayout : public GameTest {
 protected:
  // The save has to be written before StartGame, since the game reads it as it starts. A failed
  // ASSERT leaves only this helper, not the calling test, so the tests still check their views for
  // null themselves.
  void StartMidGameTown() {
    WriteMidGameSave();
    StartGame();
    ASSERT_TRUE(RunUntil(TownReady)) << "the town never loaded";
    Frames(120);  // views settle, the auto-open popups have had their chance
  }
  // Null while there is no MainSceneUIManager. The mine's view is not found here, as it belongs to
  // MiniGameplaySceneUIManager. Fetch a view again after a trip to a mini-game, because the town
  // scene is unloaded for it.
  template <class V>
  static V* View() {
    MainSceneUIManager* ui = MainSceneUIManager::Instance();
    return ui ? ui->GetView<V>() : nullptr;
  }
  /// Runs the check on the screen's object once its show has finished.
  void ExpectLaidOut(const engine::Transform& screen, const char* name) {
    // Without this the check could read rectangles from before the latest change of a text or
    // position.
    engine::ui::Canvas::ForceUpdateCanvases();
    const auto issues = engine::ui::CheckLayout(screen);
    // EXPECT rather than ASSERT lets a test go on to its next screen, so one run can report issues
    // on several of them.
    EXPECT_TRUE(issues.empty()) << name << ":\n" << engine::ui::DescribeLayoutIssues(issues);
  }
  /// The screen rectangle of `rect` (pixels).
  static engine::ui::Rect ScreenRect(const engine::ui::RectTransform& rect) {
    // Corner 0 is the lower left and corner 2 the upper right: (100, 50) and (300, 150) give a
    // rectangle at (100, 50), 200 wide and 100 high. The other two corners are not read, so the
    // result fits only a rect that is not rotated.
    const auto corners = rect.GetWorldCorners();
    return engine::ui::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
  }
  // The comparisons are strict, so rectangles that merely share an edge do not overlap: with x
  // from 0 to 100 and from 100 to 200, the test 100 < 100 fails.
  static bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
  }
  // Null while the loader or its town is not there, so the tests assert the result before they use
  // it.
  static BuildingSlot* Slot(int id) {
    Tovren* town = TovrenLoader::Instance() ? TovrenLoader::Instance()->GetTovren() : nullptr;
    return town ? town->GetBuildingSlotOfId(id) : nullptr;
  }
};

TEST_F(ScreenLayout, TheUpgradeScreensOfAHouseTheGeneratorAndTheReservoir) {
  StartMidGameTown();
  BuildingsUpgradeView* screen = View<BuildingsUpgradeView>();
  ASSERT_NE(screen, nullptr);
  struct Case {
    const char* name;
    int slot;
  };
  // The numbers are slot ids, which in this save equal the building ids. The three cases share one
  // screen object, so each later case also shows that the screen lays itself out anew after
  // another building.
  const Case cases[] = {{"starter cottage at level 4, no water", 1}, {"generator", 10}, {"reservoir", 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Slot(c.slot), nullptr);
    // As a tap on the building opens it (the resource buildings add their mini-game's PLAY).
    Slot(c.slot)->CityBuilding()->OnTap_InteractWithBuilding();
    Frames(120);  // the show, the camera glide and the hint that may follow
    ASSERT_TRUE(screen->gameObject().activeInHierarchy());
    // Only the cottage is expected to lack something. Looking at the alert before the layout check
    // shows whether that check covered the screen with its alert on it.
    if (c.slot == 1) {
      EXPECT_TRUE(screen->alertInfo.Get() && screen->alertInfo.Get()->activeInHierarchy())
          << "the next level needs water the player does not have";
    }
    ExpectLaidOut(screen->transform(), c.name);
    // The same object is shown again for the next building, so its closing gets time to end first;
    // a hide still running could disturb the next show.
    screen->Hide();
    Frames(90);
  }
}

TEST_F(ScreenLayout, TheBuildScreenAndTheCountdownOfAConstruction) {
  StartMidGameTown();
  BuildBuildingsView* build = View<BuildBuildingsView>();
  ASSERT_NE(build, nullptr);
  ASSERT_NE(Slot(8), nullptr);
  build->Show(*Slot(8));  // the empty supermarket plot
  Frames(90);
  ExpectLaidOut(build->transform(), "build screen");
  // The hint on what is missing speaks from below the card, clear of its picture, costs and buttons.
  TutorialElementHandler* overlay = TutorialElementHandler::Instance();
  TutorialChatView* chat = overlay ? overlay->tutorialChatView.Get() : nullptr;
  ASSERT_NE(chat, nullptr);
  ASSERT_TRUE(chat->gameObject().activeInHierarchy()) << "the hint on the missing water and electricity";
  // The casts give null for a plain Transform, and also for a "Panel" that Find did not get, so
  // the two asserts below catch both cases before a rectangle is read. The chat is measured by its
  // ViewObject, not by its own transform.
  auto* chatPanel = dynamic_cast<engine::ui::RectTransform*>(&chat->ViewObject.Get()->transform());
  auto* card = dynamic_cast<engine::ui::RectTransform*>(build->transform().Find("Panel"));
  ASSERT_NE(chatPanel, nullptr);
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(Overlap(ScreenRect(*chatPanel), ScreenRect(*card))) << "the chat covers the build card";
  // The build screen goes away first, so the views over the buildings are checked without it on
  // top.
  build->Hide();
  Frames(90);
  TovrenUIManager* views = TovrenUIManager::Instance();
  ASSERT_NE(views, nullptr);
  // The views over the buildings the camera shows (the others follow theirs off the screen).
  int checked = 0;
  for (std::size_t i = 0; i < views->transform().childCount(); ++i) {
    auto* view = dynamic_cast<engine::ui::RectTransform*>(&views->transform().GetChild(i));
    if (!view || !view->gameObject().activeInHierarchy()) continue;
    const auto corners = view->GetWorldCorners();
    // Only views wholly outside are skipped. One whose right edge lies at -5 is left out; one that
    // straddles the screen's edge is still checked.
    if (corners[2].x < 0 || corners[0].x > engine::Screen::width() || corners[2].y < 0 ||
        corners[0].y > engine::Screen::height())
      continue;
    ++checked;
    ExpectLaidOut(*view, view->gameObject().name().data());
  }
  // Guards against an empty pass: if the loop had skipped every view, no layout check would have
  // failed, but the count would be 0.
  EXPECT_GE(checked, 5) << "the houses' views and the plain views of the resource buildings";
}

TEST_F(ScreenLayout, TheCountdownStandsClearOfTheTopBarAndTheOtherViewsAndItsScreenFits) {
  StartMidGameTown();
  TovrenUIManager* views = TovrenUIManager::Instance();
  MainView* hud = View<MainView>();
  ASSERT_NE(views, nullptr);
  ASSERT_NE(hud, nullptr);
  engine::ui::Canvas::ForceUpdateCanvases();
  InstallProgressUI* countdown = nullptr;
  for (std::size_t i = 0; i < views->transform().childCount(); ++i) {
    auto* view = views->transform().GetChild(i).gameObject().GetComponent<InstallProgressUI>();
    // The last match wins. The save has a single construction, in slot 6, so one countdown is
    // expected.
    if (view && view->gameObject().activeInHierarchy()) countdown = view;
  }
  ASSERT_NE(countdown, nullptr) << "the construction shows its countdown";
  auto* countdownRect = dynamic_cast<engine::ui::RectTransform*>(&countdown->transform());
  ASSERT_NE(countdownRect, nullptr);
  // What is drawn: the panel, which holds everything else of the countdown.
  auto* countdownPanel = dynamic_cast<engine::ui::RectTransform*>(countdownRect->Find("Panel"));
  ASSERT_NE(countdownPanel, nullptr);
  // Measured once and used in both loops below. That holds because no frame runs in between, so
  // the countdown does not move.
  const engine::ui::Rect box = ScreenRect(*countdownPanel);
  ExpectLaidOut(countdown->transform(), "countdown");

  // Nothing of the top bar's two rows of counters lies under it.
  engine::Transform* topBar = hud->transform().Find("TopBar");
  ASSERT_NE(topBar, nullptr);
  // Each child is compared on its own, so a countdown that shows through a gap between two
  // counters does not count as covering the bar.
  for (std::size_t i = 0; i < topBar->childCount(); ++i) {
    auto* pill = dynamic_cast<engine::ui::RectTransform*>(&topBar->GetChild(i));
    if (!pill || !pill->gameObject().activeInHierarchy()) continue;
    EXPECT_FALSE(Overlap(box, ScreenRect(*pill))) << "the countdown covers the top bar's " << pill->gameObject().name();
  }
  // Nor the panel of a neighbour's view.
  for (std::size_t i = 0; i < views->transform().childCount(); ++i) {
    auto* view = dynamic_cast<engine::ui::RectTransform*>(&views->transform().GetChild(i));
    // The countdown's own view is left out, as its panel would overlap itself.
    if (!view || view == countdownRect || !view->gameObject().activeInHierarchy()) continue;
    auto* panel = dynamic_cast<engine::ui::RectTransform*>(view->Find("Panel"));
    // A view without a "Panel" child is measured by its whole rectangle.
    EXPECT_FALSE(Overlap(box, ScreenRect(panel ? *panel : *view)))
        << "the countdown covers " << view->gameObject().name();
  }

  // The countdown screen a tap on the construction opens.
  BuildingInstallView* screen = View<BuildingInstallView>();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(Slot(6), nullptr);
  // The slot already holds its building while the construction runs, so the screen can be given it
  // directly.
  screen->Show(*Slot(6)->CityBuilding());
  Frames(90);
  ASSERT_TRUE(screen->gameObject().activeInHierarchy());
  ExpectLaidOut(screen->transform(), "countdown screen");
}

TEST_F(ScreenLayout, TheClaimPopupAndBothFormsOfTheEarningsDialog) {
  StartMidGameTown();
  MissionClaimView* claim = View<MissionClaimView>();
  ASSERT_NE(claim, nullptr);
  // front() below needs a list that is not empty.
  ASSERT_FALSE(MissionManager::Instance()->ActiveMissions().empty());
  claim->Show(MissionManager::Instance()->ActiveMissions().front());
  Frames(60);
  ExpectLaidOut(claim->transform(), "claim popup");
  claim->Hide();
  Frames(60);

  IdleCurrencyCollectView* dialog = View<IdleCurrencyCollectView>();
  ASSERT_NE(dialog, nullptr);
  dialog->Show({}, false);
  Frames(60);
  // Asserting the form first ties the layout check to the welcome form, which a game shows when it
  // has not just come back from a mini-game. The return form is checked after the mine.
  ASSERT_TRUE(dialog->IsWelcomeView());
  ExpectLaidOut(dialog->transform(), "earnings dialog, welcome form");
}

TEST_F(ScreenLayout, TheMineAndTheEarningsDialogOnTheWayBack) {
  StartMidGameTown();
  GameManager::Instance()->PlayMiniGame(MiniGameType::LANDDEEDS_MINING_MINI_GAME);
  // MiniGameplaySceneLoader and MineAreaManager may not exist yet in the first frames, so each is
  // tested for null before it is asked. The last condition waits until the mine's areas stand
  // still, as a check during their slide would measure passing positions.
  ASSERT_TRUE(RunUntil(
      [] {
        return engine::SceneManager::Instance().GetSceneByName("MiniGameplayScene") &&
               MiniGameplaySceneLoader::Instance() && MiniGameplaySceneLoader::Instance()->IsLoaded() &&
               !SceneLoader::Instance()->IsTransitionRunning() && MineAreaManager::Instance() &&
               !MineAreaManager::Instance()->IsAllAreaMoving();
      },
      30));
  Frames(90);
  MineMainView* mine = MiniGameplaySceneUIManager::Instance()->GetView<MineMainView>();
  ASSERT_NE(mine, nullptr);
  ExpectLaidOut(mine->transform(), "mine");

  mine->OnButtonClick_GoBack();
  ASSERT_TRUE(RunUntil(TownReady, 30));
  Frames(120);
  IdleCurrencyCollectView* dialog = View<IdleCurrencyCollectView>();
  ASSERT_NE(dialog, nullptr);
  // The dialog may have opened by itself on the return; it is shown by hand only when it has not.
  if (!dialog->gameObject().activeInHierarchy()) dialog->Show({}, false);
  Frames(60);
  ASSERT_FALSE(dialog->IsWelcomeView());
  ExpectLaidOut(dialog->transform(), "earnings dialog, return form");
}

TEST_F(ScreenLayout, TheHeadsUpDisplayItsSettingsAndTheDeveloperOptions) {
  StartMidGameTown();
  MainView* hud = View<MainView>();
  ASSERT_NE(hud, nullptr);
  // The display is up as soon as the town runs, so it is checked without a Show.
  ExpectLaidOut(hud->transform(), "top bar");
  SettingsView* settings = View<SettingsView>();
  ASSERT_NE(settings, nullptr);
  settings->Show({}, false);
  Frames(60);
  ExpectLaidOut(settings->transform(), "settings");
  // Settings are closed before the developer options open, so that neither screen lies over the
  // other during the check.
  settings->Hide();
  Frames(60);
  DevelopmentOptionsView* developer = View<DevelopmentOptionsView>();
  ASSERT_NE(developer, nullptr);
  developer->Show({}, false);
  Frames(60);
  ExpectLaidOut(developer->transform(), "developer options");
}

TEST_F(ScreenLayout, TheMissionList) {
  StartMidGameTown();
  MissionView* missions = View<MissionView>();
  ASSERT_NE(missions, nullptr);
  // The list is filled from the save, so it is checked with three active missions, one of them
  // with progress of 0.5.
  missions->Show({}, false);
  Frames(60);
  ExpectLaidOut(missions->transform(), "mission list");
}

}  // namespace
}  // namespace game::testing
