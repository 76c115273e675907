// Tutorial conditions and hint tutorials against the test town running in the real game.
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/progression/tutorials/NonIntrusiveTutorial.h"
#include "game/progression/tutorials/NonIntrusiveTutorialTriggers.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialConditions.h"
#include "game/progression/tutorials/TutorialElementHandler.h"
#include "game/progression/tutorials/TutorialManager.h"
#include "game/progression/tutorials/TutorialSteps.h"
#include "game/scenes/TownTutorials.h"
#include "game/town/screens/BuildBuildingsView.h"

#include "tests/scenarios/TownFixture.h"

namespace game::testing {
namespace {

// Asks tutorial conditions, hint tutorials and the tutorial script reader for answers, most of
// them in a test town that is really running. The town tests call RegisterTestTown, then
// StartTown, and only then place buildings or create conditions, which are set through their
// public fields and asked directly. Hints come from JSON turned into live objects by
// BuildTutorialsFromScript, and simulated presses and counted frames drive them. The two script
// reading tests need no started town. The static IsRunning flags are shared by the whole process,
// so the fixture clears them on both sides of a test.
class TutorialTown : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // A flag left true by an earlier test would look like a running tutorial here, and a running
    // hint holds a forced tutorial back.
    Tutorial::IsRunning = false;
    NonIntrusiveTutorial::IsRunning = false;
  }
  void TearDown() override {
    // TearDown also runs after a failed ASSERT, so a test that stopped in the middle of a hint
    // does not pass its flag on to the next one.
    Tutorial::IsRunning = false;
    NonIntrusiveTutorial::IsRunning = false;
    TownTest::TearDown();
  }
  // Each call creates a new object, so two conditions of the same class can stand side by side
  // with different fields. The reference is good only while that object lives.
  template <class C>
  static C& MakeCondition() {
    return engine::GameObject::Create("Condition").AddComponent<C>();
  }
  // Neither the data nor the track list is checked, so the registered town must hold building 101
  // with at least one upgrade track.
  static const BaseBuildingUpgradeDataSO& Rooms() { return *Data(101)->GetUpgradeTracks()[0]; }
};

// Both conditions use the same bound of 2 and differ only in invertCondition, so the two rows show
// exactly what that flag changes.
TEST_F(TutorialTown, APendingUpgradeBoundIsInclusiveEitherWay) {
  RegisterTestTown(0);
  StartTown();
  Place(101, 2);
  auto& upTo = MakeCondition<BuildingUpgradePendingTutorialCondition>();
  upTo.targetBuildingSlot = 2;
  upTo.targetBuildingUpgradeId = 9001;
  upTo.allowedTillLevel = 2;
  auto& from = MakeCondition<BuildingUpgradePendingTutorialCondition>();
  from.targetBuildingSlot = 2;
  from.targetBuildingUpgradeId = 9001;
  from.allowedTillLevel = 2;
  // Inverting turns "up to level 2" into "from level 2"; it is no plain negation. At saved level 2
  // both conditions pass, where a negation would make this one fail.
  from.invertCondition = true;
  // saved level:          0     1     2     3
  const bool upToRow[] = {true, true, true, false};
  const bool fromRow[] = {false, false, true, true};
  for (int level = 0; level <= 3; ++level) {
    SCOPED_TRACE("saved level " + std::to_string(level));
    // The upgrade comes before the questions and is skipped on the first pass, so the loop index
    // equals the saved level: pass 0 asks about the building as placed, pass 3 after three
    // upgrades.
    if (level > 0) TovrenManager::Instance()->UpgradeBuildingFacility(Slot(2), Rooms());
    EXPECT_EQ(upTo.IsTutorialConditionPassed(), upToRow[level]);
    EXPECT_EQ(from.IsTutorialConditionPassed(), fromRow[level]);
  }
}

TEST_F(TutorialTown, AnyPendingUpgradeIgnoresTheCostAndEndsAtTheLastLevel) {
  RegisterTestTown(0);
  StartTown();
  Place(101, 2);
  auto& pending = MakeCondition<AnyBuildingUpgradePendingTutorialCondition>();
  pending.targetBuildingSlot = 2;
  auto& buyable = MakeCondition<BuildingUpgradeBuyableTutorialCondition>();
  buyable.targetBuildingSlot = 2;
  buyable.targetBuildingUpgradeId = 9001;
  buyable.targetLevel = 1;
  // With no coins the two conditions must disagree about the same slot: pending looks only at the
  // levels left, buyable also at the price.
  Coins().SetValue(0);
  EXPECT_TRUE(pending.IsTutorialConditionPassed()) << "an unaffordable level is still pending";
  EXPECT_FALSE(buyable.IsTutorialConditionPassed());
  Coins().SetValue(1000);
  EXPECT_TRUE(buyable.IsTutorialConditionPassed());
  // Three upgrades bring the first track from level 0 to its end. The condition asks about any
  // track, so the false answer also needs building 101 to have no other unfinished track.
  for (int i = 0; i < 3; ++i) TovrenManager::Instance()->UpgradeBuildingFacility(Slot(2), Rooms());
  EXPECT_FALSE(pending.IsTutorialConditionPassed()) << "every track at its last level";
  auto& emptySlot = MakeCondition<AnyBuildingUpgradePendingTutorialCondition>();
  emptySlot.targetBuildingSlot = 3;
  EXPECT_FALSE(emptySlot.IsTutorialConditionPassed()) << "no building, nothing pending";
}

TEST_F(TutorialTown, InstallingIsRefusedWhileAnyBuildingOfTheTownIsUnderConstruction) {
  // With 600 instead of the 0 used by the other town tests, the building placed in slot 2 is still
  // under construction when the question is asked.
  RegisterTestTown(600);
  StartTown();
  Coins().SetValue(1000);
  auto& installable = MakeCondition<InstallableBuildingSlotTutorialCondition>();
  installable.targetBuildingSlot = 3;
  installable.buildingId = 101;
  // Asked once before anything is placed, to show that slot 3 and building 101 suit each other;
  // the refusal below then follows from placing in slot 2.
  EXPECT_TRUE(installable.IsTutorialConditionPassed());
  Place(101, 2);
  EXPECT_FALSE(installable.IsTutorialConditionPassed()) << "slot 2's construction holds every other slot back";
  auto& wrongSlot = MakeCondition<InstallableBuildingSlotTutorialCondition>();
  wrongSlot.targetBuildingSlot = 4;  // a bank slot
  wrongSlot.buildingId = 101;
  EXPECT_FALSE(wrongSlot.IsTutorialConditionPassed());
}

TEST_F(TutorialTown, SlotAndMiniGameQuestionsOnAFreshTown) {
  RegisterTestTown(0);
  StartTown();
  auto& empty = MakeCondition<EmptyBuildingSlotTutorialCondition>();
  empty.targetBuildingSlot = 3;
  EXPECT_TRUE(empty.IsTutorialConditionPassed()) << "a slot never saved counts as empty";
  // For this condition the flag is a plain negation: the same empty slot 3 turns from true to
  // false.
  empty.invertCondition = true;
  EXPECT_FALSE(empty.IsTutorialConditionPassed());
  auto& unknown = MakeCondition<EmptyBuildingSlotTutorialCondition>();
  // Slot 99 holds no building either, yet it is not "empty": the slot has to exist before the
  // condition can pass.
  unknown.targetBuildingSlot = 99;
  EXPECT_FALSE(unknown.IsTutorialConditionPassed()) << "an unknown slot answers false rather than crash";
  auto& none = MakeCondition<MiniGameTypeTutorialCondition>();
  // The target type is left at its default, which must be NONE for this to pass.
  EXPECT_TRUE(none.IsTutorialConditionPassed());
  none.targetMiniGameType = MiniGameType::LANDDEEDS_MINING_MINI_GAME;
  EXPECT_FALSE(none.IsTutorialConditionPassed()) << "before any mini-game only NONE passes";
}

/// An install-view hint whose single step ends on the next press anywhere.
const char* kHintScript = R"({
  "hints": [ { "tutorialType": 2, "trigger": "OutOfResourceInstallViewNITrigger",
               "steps": [ { "$type": "BuildBuildingMissingResourceGoNITutorialStep", "wait": 0.2,
                            "startAction": [ { "call": "Chat", "text": "Short of water." } ] } ] } ],
  "tutorials": [ { "tutorialType": 8, "tutorialPlayType": 1, "repeat": 1, "steps": [] } ]
})";

TEST_F(TutorialTown, TheInstallViewHintStartsOnAShortCostAndAgainOnTheNextOpening) {
  // The cost is replaced before the town is registered and started, so the card opened later asks
  // for 10 of item 2, which the player lacks. Without that shortage the trigger would have no
  // reason to start the hint.
  Override("Test/Buildings/House",
           TestHouse({{"buildingInstallCosts", nlohmann::json::array({{{"$type", "BuildingInventoryItemCost"},
                                                                       {"inventoryItemId", 2},
                                                                       {"inventoryItemCost", 10}}})}}));
  RegisterTestTown(0);
  StartTown();
  // Building the script and looking up its hint both come after this wait, because Instance() may
  // still be null just after StartTown.
  ASSERT_TRUE(RunUntil([] { return TutorialManager::Instance() && TutorialElementHandler::Instance(); }))
      << "the tutorial manager and the overlay come up after the town";
  engine::GameObject& root = engine::GameObject::Create("ScriptedTutorials");
  TownTutorials made = BuildTutorialsFromScript(nlohmann::json::parse(kHintScript), root.transform(), "test script");
  ASSERT_EQ(made.hints.size(), 1u);
  Frames(2);
  // The script's numbers are enum values: hint type 2 is found here as
  // Out_Of_Resource_InstallView, and tutorial type 8 is the Free_Mini_Game_Chest asked for below.
  ASSERT_EQ(TutorialManager::Instance()->GetNonIntrusiveTutorial(NonIntrusiveTutorialType::Out_Of_Resource_InstallView),
            made.hints[0]);
  // The test town installs its own progression recorder: ask the manager as the game's services would.
  auto* screen = MainSceneUIManager::Instance()->GetView<BuildBuildingsView>();
  ASSERT_NE(screen, nullptr);
  // The second pass opens the view with the hint already Completed, which shows that completion
  // does not stop a hint from starting again.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    screen->Show(Slot(2));
    TutorialManager::Instance()->ActiveNITutorial(NonIntrusiveTutorialType::Out_Of_Resource_InstallView);
    EXPECT_TRUE(NonIntrusiveTutorial::IsRunning) << "the card shows a water row that cannot be paid";
    TutorialManager::Instance()->ActiveTutorial(TutorialType::Free_Mini_Game_Chest);
    // In the second pass this also shows that the request refused in the first one has not been
    // completed in between.
    EXPECT_EQ(TutorialManager::Instance()->GetTutorialState(TutorialType::Free_Mini_Game_Chest),
              TutorialState::NotComplete)
        << "a running hint holds a forced tutorial back";
    // Down and up are sent in separate frames, so each is seen by a frame of its own. The step's
    // wait of 0.2 seconds has barely begun.
    engine::Input::SimulateMouseDown({10, 10});
    Frames(1);
    engine::Input::SimulateMouseUp({10, 10});
    Frames(1);
    EXPECT_TRUE(NonIntrusiveTutorial::IsRunning) << "a press during the start wait does not count";
    // These frames and the two before must outlast the 0.2 second wait. At 60 frames a second, 17
    // frames are about 0.28 seconds; a longer wait in the script needs more frames here.
    Frames(15);
    engine::Input::SimulateMouseDown({10, 10});
    Frames(1);
    engine::Input::SimulateMouseUp({10, 10});
    Frames(1);
    EXPECT_FALSE(NonIntrusiveTutorial::IsRunning) << "the first press after the step began ends it";
    EXPECT_EQ(made.hints[0]->State, TutorialState::Completed);
    screen->Hide();
    // Gives the view time to finish closing, so the next pass is a real new opening.
    Frames(60);
  }
}

// Six faults of different kinds sit among valid entries, and each must give one message without
// stopping the reader.
TEST_F(TutorialTown, ABrokenScriptNamesEachBadFieldAndKeepsEverythingElse) {
  const char* broken = R"({
    "tutorials": [ { "tutorialType": 8, "tutorialPlayType": 1, "steps": [
        { "$type": "TapAnywhereTutotialStep", "wait": 0.5 },
        { "$type": "ShowBuildingSlotTutorialStep", "buildingSlotId": 3 },
        { "$type": "TapOnBuildingSlotTutorialStep", "buildingSlotId": "4", "immidiateTap": true },
        { "$type": "TapAnywhereTutorialStep" },
        { "$type": "TapDownTutotialStep", "onStartStep": [ { "call": "Chta", "text": "Hello" }, { "call": "Hook", "name": "Nope" } ] },
        { "$type": "ShowBuildingSlotTutorialStep", "wait": "long" } ] } ],
    "hints": [ { "tutorialType": 1, "trigger": "OutOfResourceInstallViewNITriger", "steps": [] } ]
  })";
  // Created before the script is read, so that it catches the lines logged during the reading.
  engine::LogCapture log;
  engine::GameObject& root = engine::GameObject::Create("ScriptedTutorials");
  TownTutorials made = BuildTutorialsFromScript(nlohmann::json::parse(broken), root.transform(), "Tutorials/Broken");
  // Paths count entries as the script lists them, so the step after the dropped steps[3] is still
  // reported as steps[4]. The "known" lists are part of the text: a new step kind, call or trigger
  // changes them.
  const std::vector<std::string> expected = {
      "Tutorials/Broken: field 'tutorials[0].steps[2].buildingSlotId': expected integer, got string",
      "Tutorials/Broken: field 'tutorials[0].steps[3]': unknown $type 'TapAnywhereTutorialStep' for tutorial step "
      "(known: "
      "MarkTutorialComleteStep, PerformActionTutorialStep, RootMiniGameJoystickTutotialStep, "
      "RootMiniGameLoopTutotialStep, "
      "ShowBuildingInstallRequirementTutorialStep, ShowBuildingSlotTutorialStep, TapAnywhereTutotialStep, "
      "TapDownTutotialStep, "
      "TapGoBuildingInstallRequirementTutorialStep, TapOnBuildingProgressFreeButtonTutorialStep, "
      "TapOnBuildingSlotTutorialStep, "
      "TapOnBuildingTaskTutorialStep, TapOnBuildingUpgradeTutorialStep, TapWithActionTutorialStep, "
      "WaitForLevelToCompleteTutorialStep, "
      "WaitForPopupCloseStep, WaitForPopupOpenStep, WaitForTaskCompletionTutorialStep, "
      "WaterCollectAfterMissionsTutorialStep)",
      "Tutorials/Broken: field 'tutorials[0].steps[4].onStartStep[0]': unknown call 'Chta' for tutorial call (known: "
      "Chat, "
      "CloseView, ForceStop, Hand, HideChat, HideHand, HideHighlighters, Highlighter, Hook, Indication, "
      "OfferMissionClaim, "
      "PressMiniGamePlay, StopIndication, StopWatchdog, Watchdog)",
      "Tutorials/Broken: field 'tutorials[0].steps[4].onStartStep[1].name': unknown hook 'Nope'; the call is left out",
      "Tutorials/Broken: field 'tutorials[0].steps[5].wait': expected number, got string \"long\"",
      "Tutorials/Broken: field 'hints[0]': unknown trigger 'OutOfResourceInstallViewNITriger' for hint trigger (known: "
      "OutOfCoalResourceCollectNITrigger, OutOfResourceInstallViewNITrigger, OutOfResourceUpgradeViewNITrigger)",
  };
  // Compares the whole list, so an extra message or another order fails too; the log below need
  // only contain each line.
  EXPECT_EQ(made.readErrors, expected);
  for (const std::string& line : expected) EXPECT_TRUE(log.Contains(line)) << "logged: " << line;

  ASSERT_EQ(made.tutorials.size(), 1u);
  Tutorial& tutorial = *made.tutorials[0];
  // Six steps minus the unknown one leave five, and later steps move down: script steps[5] is now
  // at index 4.
  ASSERT_EQ(tutorial._tutorialSteps.size(), 5u) << "only the step of an unknown kind is left out";
  EXPECT_FLOAT_EQ(tutorial._tutorialSteps[0].Get()->_waitForStartNextStep, 0.5f);
  auto* slot = dynamic_cast<ShowBuildingSlotTutorialStep*>(tutorial._tutorialSteps[1].Get());
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->buildingSlotId, 3);
  auto* tap = dynamic_cast<TapOnBuildingSlotTutorialStep*>(tutorial._tutorialSteps[2].Get());
  ASSERT_NE(tap, nullptr);
  EXPECT_EQ(tap->buildingSlotId, 0) << "a bad field keeps its default";
  EXPECT_TRUE(tap->immidiateTap) << "the step's other fields are still read";
  // This is script steps[5], whose wait was the text "long"; the step stays and its wait remains
  // 0.
  EXPECT_FLOAT_EQ(tutorial._tutorialSteps[4].Get()->_waitForStartNextStep, 0.0f);
  ASSERT_EQ(made.hints.size(), 1u);
  EXPECT_EQ(made.hints[0]->_nonIntrusiveTutorialTrigger.Get(), nullptr)
      << "a hint with an unknown trigger never starts";
}

TEST_F(TutorialTown, TheShippedScriptsReadWithoutAnError) {
  for (const std::string& path : {TownTutorialScriptPath(1), MiniGameTutorialScriptPath(1)}) {
    SCOPED_TRACE(path);
    // A failure here ends the whole test, so the second path is then not looked at.
    ASSERT_TRUE(engine::Resources::Exists(path));
    auto script = engine::Resources::Load<TutorialScriptSO>(path);
    ASSERT_NE(script, nullptr);
    engine::GameObject& root = engine::GameObject::Create("ScriptedTutorials");
    TownTutorials made = BuildTutorialsFromScript(script->script, root.transform(), path);
    // Comparing with an empty list rather than asking empty() makes a failure print the messages
    // themselves.
    EXPECT_EQ(made.readErrors, std::vector<std::string>{});
    // A script without content would also read without errors, so at least one tutorial is
    // required.
    EXPECT_FALSE(made.tutorials.empty());
  }
}

}  // namespace
}  // namespace game::testing
