// A fresh game of the first town followed through its forced tutorials with taps on the overlay.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/managers/GameManager.h"
#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/managers/SceneLoader.h"
#include "game/foundation/save/DataManager.h"
#include "game/town/model/TovrenManager.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/tutorials/NonIntrusiveTutorial.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialElementHandler.h"
#include "game/progression/tutorials/TutorialManager.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "tests/scenarios/GameFixture.h"

namespace game::testing {
namespace {

class FirstTutorialScenario : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Tutorial::IsRunning = false;
    NonIntrusiveTutorial::IsRunning = false;
  }
  void TearDown() override {
    GameTest::TearDown();
    Tutorial::IsRunning = false;
    NonIntrusiveTutorial::IsRunning = false;
  }

  static TutorialElementHandler* Overlay() { return TutorialElementHandler::Instance(); }
  /// The highlighter a step shows now, or null.
  static TutorialHighlighterData* ShownHighlighter() {
    TutorialElementHandler* overlay = Overlay();
    if (!overlay) return nullptr;
    for (auto& data : overlay->highlighterDatas)
      if (auto* main = data.mainRectTransform.Get(); main && main->gameObject().activeInHierarchy()) return &data;
    return nullptr;
  }
  static bool WaitsForATap() { return ShownHighlighter() && Overlay()->HasHighlighterTapAction(); }
  static glm::vec2 ScreenCentreOf(engine::ui::RectTransform& rect) {
    engine::ui::UpdateCanvases();
    const auto c = rect.GetWorldCorners();
    return glm::vec2((c[0] + c[2]) * 0.5f);
  }
  void Tap(glm::vec2 at) {
    engine::Input::SimulateMouseDown(at);
    Frames(1);
    engine::Input::SimulateMouseUp(at);
    Frames(1);
  }
  static TutorialState StateOf(TutorialType kind) {
    TutorialManager* manager = TutorialManager::Instance();
    return manager ? manager->GetTutorialState(kind) : TutorialState::NotComplete;
  }
  static BuildingSlot* Slot(int id) {
    TovrenLoader* loader = TovrenLoader::Instance();
    Tovren* town = loader ? loader->GetTovren() : nullptr;
    return town ? town->GetBuildingSlotOfId(id) : nullptr;
  }
  /// Taps whatever the running tutorial points at until `done`; a claim popup that opens on the way
  /// is claimed as the player would. Returns the taps made.
  template <class Done>
  int FollowTheTutorial(Done done, int maxTaps) {
    int taps = 0;
    while (taps < maxTaps) {
      const bool ready = RunUntil([&] { return done() || WaitsForATap() || ClaimPopupOpen(); }, 10);
      if (!ready || done()) break;
      if (ClaimPopupOpen() && !WaitsForATap()) {
        MainSceneUIManager::Instance()->GetView<MissionClaimView>()->OnButtonClick_Claim();
        Frames(30);
        continue;
      }
      TutorialHighlighterData* shown = ShownHighlighter();
      Tap(ScreenCentreOf(static_cast<engine::ui::RectTransform&>(shown->highLighterButton->transform())));
      ++taps;
    }
    return taps;
  }
  static bool ClaimPopupOpen() {
    MainSceneUIManager* ui = MainSceneUIManager::Instance();
    MissionClaimView* claim = ui ? ui->GetView<MissionClaimView>() : nullptr;
    return claim && claim->IsActive() && claim->CanHide();
  }
};

TEST_F(FirstTutorialScenario, AFreshGameIsLedToItsFirstHouseItsFirstUpgradeAndTheMine) {
  StartGame();
  ASSERT_TRUE(RunUntil([] { return Tutorial::IsRunning; }, 30)) << "the welcome tutorial starts once the town is up";
  EXPECT_EQ(StateOf(TutorialType::Welcome_Intro), TutorialState::Running);
  Currency& gems = *DataManager::Instance()->GetCurrency(2);
  const float gemsBefore = gems.Value();

  // Welcome: tap on, the empty plot, Build, the skip button, tap on.
  const int welcomeTaps = FollowTheTutorial([] { return StateOf(TutorialType::Welcome_Intro) == TutorialState::Completed; }, 10);
  EXPECT_EQ(welcomeTaps, 5) << "five taps: greeting, plot, build, skip, closing line";
  ASSERT_EQ(StateOf(TutorialType::Welcome_Intro), TutorialState::Completed);
  ASSERT_NE(Slot(2), nullptr);
  EXPECT_TRUE(Slot(2)->IsInstalled()) << "the skip finished the cottage";
  EXPECT_EQ(Slot(2)->GetTovrenBuildingSlotPlayerData()->tovrenSlotBuildingId, 2);
  EXPECT_FLOAT_EQ(gems.Value(), gemsBefore) << "the tutorial's finish of the first house costs nothing";

  // The upgrade tutorial follows at once and ends by pressing Play on the land-deed office.
  EXPECT_EQ(StateOf(TutorialType::House_Upgrade), TutorialState::Running);
  FollowTheTutorial([] { return StateOf(TutorialType::House_Upgrade) == TutorialState::Completed; }, 12);
  ASSERT_EQ(StateOf(TutorialType::House_Upgrade), TutorialState::Completed);
  EXPECT_FALSE(Tutorial::IsRunning);
  EXPECT_EQ(GameManager::Instance()->GetMiniGameType(), MiniGameType::LANDDEEDS_MINING_MINI_GAME) << "off to the mine";
  EXPECT_EQ(engine::Prefs::GetString("TutorialPlayerData"),
            R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":2},{"tutorialType":2,"tutorialState":2}]})");
  const auto town = TovrenManager::GetTovrenPlayerData(1);
  ASSERT_TRUE(town.has_value());
  const TovrenBuildingSlotPlayerData* cottage = town->GetSlotDataOf(1);
  ASSERT_NE(cottage, nullptr);
  EXPECT_EQ(cottage->GetLevel(0), 1) << "the Rooms upgrade was bought";
}

TEST_F(FirstTutorialScenario, APlayerWhoQuitsTheWelcomeAfterBuildingTheHouseGoesOnToTheUpgradeTutorial) {
  StartGame();
  ASSERT_TRUE(RunUntil([] { return Tutorial::IsRunning; }, 30));
  // Greeting, plot, Build: the cottage is being built, and the player closes the game.
  FollowTheTutorial([] { return Slot(2) && !Slot(2)->IsBuildingSlotEmpty(); }, 5);
  ASSERT_TRUE(Slot(2) && !Slot(2)->IsBuildingSlotEmpty());
  ASSERT_EQ(StateOf(TutorialType::Welcome_Intro), TutorialState::Running);
  StopGame();

  StartGame();
  ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); }, 30));
  ASSERT_TRUE(RunUntil([] { return StateOf(TutorialType::House_Upgrade) == TutorialState::Running; }, 10))
      << "regression: the welcome stayed saved as running and the upgrade tutorial never came";
  EXPECT_EQ(StateOf(TutorialType::Welcome_Intro), TutorialState::Completed);
  EXPECT_TRUE(Tutorial::IsRunning);
}

TEST_F(FirstTutorialScenario, CompletedTutorialsDoNotComeBackAfterARestart) {
  engine::Prefs::SetString("TutorialPlayerData",
                           R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":2},{"tutorialType":2,"tutorialState":2}]})");
  StartGame();
  ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); }, 30));
  Frames(30);
  EXPECT_FALSE(Tutorial::IsRunning);
  EXPECT_FALSE(Overlay()->IsUIBlockerOn());
}

}  // namespace
}  // namespace game::testing
