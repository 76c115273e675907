// A fresh game of the first town followed through its forced tutorials with taps on the overlay.
#include "tests/game/progression/tutorials/TutorialScenarioFixture.h"

namespace game::testing {
namespace {

using FirstTutorialScenario = TutorialScenario;

// Plays the game's first two town tutorials from start to finish by tapping what the overlay
// highlights, and checks what they leave behind. The scenarios lean on the fixture: StartGame
// brings the game up, RunUntil waits for a condition within a limit, and FollowTheTutorial taps on
// towards a goal that the test then asserts. The saved TutorialPlayerData record ties separate
// starts together. One scenario stops and restarts the game halfway through the welcome, another
// writes the record itself before starting.
TEST_F(FirstTutorialScenario, AFreshGameIsLedToItsFirstHouseItsFirstUpgradeAndTheMine) {
  StartGame();
  ASSERT_TRUE(RunUntil([] { return Tutorial::IsRunning; }, 30)) << "the welcome tutorial starts once the town is up";
  EXPECT_EQ(StateOf(TutorialType::Welcome_Intro), TutorialState::Running);
  Currency& gems = *DataManager::Instance()->GetCurrency(2);
  // Taken before the first tap, so the later comparison spans the build and the skip; read any
  // later, it could miss a charge.
  const float gemsBefore = gems.Value();

  // Welcome: tap on, the empty plot, Build, the skip button, tap on.
  const int welcomeTaps =
      FollowTheTutorial([] { return StateOf(TutorialType::Welcome_Intro) == TutorialState::Completed; }, 10);
  EXPECT_EQ(welcomeTaps, 5) << "five taps: greeting, plot, build, skip, closing line";
  ASSERT_EQ(StateOf(TutorialType::Welcome_Intro), TutorialState::Completed);
  // An assertion and not an expectation, because the next lines dereference the slot and a null
  // one has to end the test here.
  ASSERT_NE(Slot(2), nullptr);
  EXPECT_TRUE(Slot(2)->IsInstalled()) << "the skip finished the cottage";
  EXPECT_EQ(Slot(2)->GetTovrenBuildingSlotPlayerData()->tovrenSlotBuildingId, 2);
  EXPECT_FLOAT_EQ(gems.Value(), gemsBefore) << "the tutorial's finish of the first house costs nothing";

  // The upgrade tutorial follows at once and ends by pressing Play on the land-deed office.
  EXPECT_EQ(StateOf(TutorialType::House_Upgrade), TutorialState::Running);
  FollowTheTutorial([] { return StateOf(TutorialType::House_Upgrade) == TutorialState::Completed; }, 12);
  ASSERT_EQ(StateOf(TutorialType::House_Upgrade), TutorialState::Completed);
  EXPECT_EQ(claims, 2) << "the cottage's and the rooms' missions are claimed on the way, each with a tap on its popup";
  EXPECT_FALSE(Tutorial::IsRunning);
  EXPECT_EQ(GameManager::Instance()->GetMiniGameType(), MiniGameType::LANDDEEDS_MINING_MINI_GAME) << "off to the mine";
  // Compared as one whole string, so field order, entry order and the number of entries all count.
  // State 2 is completed; type 7 is already listed, but with state 0.
  EXPECT_EQ(
      engine::Prefs::GetString("TutorialPlayerData"),
      R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":2},{"tutorialType":2,"tutorialState":2},{"tutorialType":7,"tutorialState":0}]})")
      << "the task-list tutorial waits for the mine's chest";
  const auto town = TovrenManager::GetTovrenPlayerData(1);
  ASSERT_TRUE(town.has_value());
  const TovrenBuildingSlotPlayerData* cottage = town->GetSlotDataOf(1);
  ASSERT_NE(cottage, nullptr);
  EXPECT_EQ(cottage->GetBuildingUpgradeLevelOfFacilityIndex(0), 1) << "the Rooms upgrade was bought";
}

TEST_F(FirstTutorialScenario, APlayerWhoQuitsTheWelcomeAfterBuildingTheHouseGoesOnToTheUpgradeTutorial) {
  StartGame();
  ASSERT_TRUE(RunUntil([] { return Tutorial::IsRunning; }, 30));
  // Greeting, plot, Build: the cottage is being built, and the player closes the game.
  FollowTheTutorial([] { return Slot(2) && !Slot(2)->IsBuildingSlotEmpty(); }, 5);
  ASSERT_TRUE(Slot(2) && !Slot(2)->IsBuildingSlotEmpty());
  // The quit must fall between these two facts: the house is placed, yet the welcome still runs.
  // Had the welcome completed already, the restart would prove nothing.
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
  // Has to be stored before StartGame, so that the game comes up with both tutorials already
  // completed.
  engine::Prefs::SetString(
      "TutorialPlayerData",
      R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":2},{"tutorialType":2,"tutorialState":2}]})");
  StartGame();
  ASSERT_TRUE(RunUntil([] { return SceneLoader::Instance() && SceneLoader::Instance()->IsLoaded(); }, 30));
  // Gives a tutorial that wrongly restarts some frames to show itself; checked at once, a late
  // start would go unnoticed.
  Frames(30);
  EXPECT_FALSE(Tutorial::IsRunning);
  EXPECT_FALSE(Overlay()->IsUIBlockerOn());
}

}  // namespace
}  // namespace game::testing
