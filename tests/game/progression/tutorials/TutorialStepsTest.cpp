// Step kinds: full-screen taps, popup waits, the water checks and the water-root try-again loop.
#include "game/progression/tutorials/TutorialSteps.h"

#include <string>

#include <gtest/gtest.h>

#include "game/minigames/waterroot/RootMiniGameManager.h"
#include "game/progression/tutorials/TutorialChatView.h"
#include "game/town/model/InventoryItemContainer.h"
#include "game/town/model/InventoryManager.h"

#include "tests/game/progression/tutorials/TutorialTestFixture.h"

namespace game::testing {
namespace {

// Runs the ready-made step kinds inside small tutorials and checks what makes each one end: a
// press, a whole tap, a popup, a water count, a game-over event or a vanished object. The usual
// test builds a manual tutorial around one step, lets a frame pass so that it registers, and
// starts it by kind through the manager. It then feeds in simulated input, inventory changes or
// raised events and reads the tutorial's state. Steps react over frames, so the waits between
// actions are part of each test.
class TutorialSteps : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
    overlay_ = &MakeOverlay();
    manager_ = &MakeManager();
  }
  /// A manual tutorial made of one step of kind S.
  template <class S>
  S& OneStepTutorial(TutorialType kind, Tutorial** out = nullptr) {
    // Builds the tutorial by hand so that its step can be of any kind S. The caller must let a
    // frame pass before starting it by kind, and can still set the step's fields or add more steps
    // until then.
    engine::GameObject& go = engine::GameObject::Create("Tutorial");
    auto& tutorial = go.AddComponent<Tutorial>();
    tutorial._tutorialType = kind;
    // Manual, so that the check which follows another tutorial's completion cannot start this one
    // before the test asks for it.
    tutorial.tutorialPlayType = TutorialPlayType::Manual;
    S& step = engine::GameObject::Create("Step", &go.transform()).AddComponent<S>();
    tutorial._tutorialSteps.emplace_back(&step);
    // The pointer is only lent to the caller; the tutorial belongs to the object it was added to.
    if (out) *out = &tutorial;
    return step;
  }
  void TapAt(glm::vec2 at, bool release = true) {
    engine::Input::SimulateMouseDown(at);
    Frames(1);
    // Returns with the button still held. The caller has to send the release before it can make
    // another press.
    if (!release) return;
    engine::Input::SimulateMouseUp(at);
    Frames(1);
  }
  InventoryManager& MakeInventory() {
    // The object is made inactive so that the item list is filled in before SetActive brings the
    // inventory manager to life.
    engine::GameObject& go = engine::GameObject::CreateInactive("Inventory");
    auto& inventory = go.AddComponent<InventoryManager>();
    inventory.inventoryItems = InventoryItemContainer::LoadItems(InventoryItemContainer::StandardItemPaths());
    go.SetActive(true);
    return inventory;
  }
  TutorialElementHandler* overlay_ = nullptr;
  TutorialManager* manager_ = nullptr;
};

TEST_F(TutorialSteps, TapDownEndsOnThePressWhileTapAnywhereNeedsTheWholeTap) {
  Tutorial* down = nullptr;
  Tutorial* anywhere = nullptr;
  OneStepTutorial<TapDownTutotialStep>(TutorialType::Hire_Chef, &down);
  OneStepTutorial<TapAnywhereTutotialStep>(TutorialType::Missions_View, &anywhere);
  Frames(1);
  const glm::vec2 centre(360, 640);

  manager_->ActiveTutorial(TutorialType::Hire_Chef);
  // One frame covers the zero delay and the other gives the step time to begin listening for
  // input.
  Frames(2);
  TapAt(centre, /*release=*/false);
  EXPECT_EQ(down->State(), TutorialState::Completed) << "the press itself ends the step";
  // The first tutorial ended on the press, so the button is still down; it is released here so
  // that the second tutorial starts from a clean input state.
  engine::Input::SimulateMouseUp(centre);
  Frames(1);

  manager_->ActiveTutorial(TutorialType::Missions_View);
  Frames(2);
  TapAt(centre, /*release=*/false);
  EXPECT_EQ(anywhere->State(), TutorialState::Running) << "a press alone is not a tap";
  engine::Input::SimulateMouseUp(centre);
  Frames(1);
  EXPECT_EQ(anywhere->State(), TutorialState::Completed);
}

// No popup exists in this test, so the step's first look already finds nothing to wait for.
TEST_F(TutorialSteps, WaitingForPopupsToCloseEndsAtOnceWhenNoneIsOpen) {
  Tutorial* tutorial = nullptr;
  OneStepTutorial<WaitForPopupCloseStep>(TutorialType::Hire_Chef, &tutorial);
  Frames(1);
  manager_->ActiveTutorial(TutorialType::Hire_Chef);
  Frames(1);  // the zero delay
  EXPECT_EQ(tutorial->State(), TutorialState::Completed) << "ended at its first check, in the frame it began";
}

TEST_F(TutorialSteps, WaitingForAPopupEndsOnceItsShowHasCompleted) {
  Tutorial* tutorial = nullptr;
  auto& step = OneStepTutorial<WaitForPopupOpenStep>(TutorialType::Hire_Chef, &tutorial);
  BaseView& popup = MakeView<BaseView>("Popup");
  step.popUpToView = &popup;
  Frames(1);
  manager_->ActiveTutorial(TutorialType::Hire_Chef);
  // Longer than one polling interval of 0.1 s, so the step has looked at the closed popup at least
  // once and kept waiting.
  Frames(12);
  EXPECT_EQ(tutorial->State(), TutorialState::Running);
  popup.Show({}, true);
  Frames(8);  // polled every 0.1 s
  EXPECT_EQ(tutorial->State(), TutorialState::Completed);
}

// One water amount and the branch it should lead to.
struct WaterRow {
  const char* name;
  int water;
  bool skipsTheRest;
};

class WaterCollectRows : public TutorialSteps, public ::testing::WithParamInterface<WaterRow> {};

TEST_P(WaterCollectRows, EnoughWaterSkipsTheRestOfTheTutorialOtherwiseItWaitsForATap) {
  InventoryManager& inventory = MakeInventory();
  // The capacity is far above the 20 that is needed, so it plays no part in the result.
  inventory.SetWaterCapacity(100);
  // Item 2 is the amount that the step compares with its required count.
  inventory.SetItem(2, GetParam().water);
  Tutorial* tutorial = nullptr;
  auto& step = OneStepTutorial<WaterCollectAfterMissionsTutorialStep>(TutorialType::Restaurant_Requirement, &tutorial);
  step.requiredWaterCount = 20;
  // The step needs to know which tutorial to cut short when there is enough water; here it is the
  // one it belongs to.
  step.targetTutorial = tutorial;
  // A second step that records its starts, so the test can tell a skipped tutorial from one that
  // went on.
  auto& after = engine::GameObject::Create("After", &tutorial->transform()).AddComponent<RecordingStep>();
  tutorial->_tutorialSteps.emplace_back(&after);
  Frames(1);
  manager_->ActiveTutorial(TutorialType::Restaurant_Requirement);
  Frames(3);
  if (GetParam().skipsTheRest) {
    EXPECT_EQ(tutorial->State(), TutorialState::Completed);
    EXPECT_EQ(after.starts, 0);
  } else {
    EXPECT_EQ(tutorial->State(), TutorialState::Running);
    TapAt({360, 640});
    Frames(2);
    EXPECT_EQ(after.starts, 1) << "the tap moved the tutorial on";
  }
}

// The two rows sit on either side of the limit: 20 of 20 is enough and 19 is not, so the
// comparison includes the required count itself.
INSTANTIATE_TEST_SUITE_P(Rows, WaterCollectRows,
                         ::testing::Values(WaterRow{"TwentyOfTwenty", 20, true},
                                           WaterRow{"NineteenOfTwenty", 19, false}),
                         [](const ::testing::TestParamInfo<WaterRow>& info) { return std::string(info.param.name); });

// Follows the loop through one short run and one full one, and then raises the event again to show
// that the finished step no longer listens.
TEST_F(TutorialSteps, TheWaterRootLoopShowsTheShortfallAfterAShortRunAndEndsAfterAFullOne) {
  InventoryManager& inventory = MakeInventory();
  inventory.SetWaterCapacity(100);
  Tutorial* tutorial = nullptr;
  auto& step = OneStepTutorial<RootMiniGameLoopTutotialStep>(TutorialType::Water_Minigame_Intro, &tutorial);
  step.requiredWaterCount = 20;
  auto& chat = step.gameObject().AddComponent<ChatDescriptionController>();
  // A handle and not a reference, so the listener does nothing if the component is gone when the
  // step starts.
  engine::Handle<ChatDescriptionController> chatHandle(&chat);
  step.OnStartStep.Add([chatHandle] {
    if (auto* c = chatHandle.Get()) c->ActivateChatView();
  });
  Frames(1);
  manager_->ActiveTutorial(TutorialType::Water_Minigame_Intro);
  Frames(2);
  EXPECT_FALSE(overlay_->IsUIBlockerOn()) << "the game can be played";

  inventory.SetItem(2, 12);
  // Stands in for the end of a played round; the step looks at the inventory when it hears this.
  RootMiniGameManager::onRootMiniGameOver.Raise();
  Frames(2);
  // Both numbers are filled in from the live values: 12 held and 20 required.
  EXPECT_EQ(chat.Description(), "You still need a bit more water (12/20) to build the restaurant. Let\u2019s go!");
  EXPECT_EQ(overlay_->tutorialChatView->ChatText(), chat.Description()) << "the retry line is shown";
  EXPECT_TRUE(overlay_->IsUIBlockerOn()) << "the retry view is up";
  overlay_->OnHighlighterClicked();  // the player taps to try again
  EXPECT_FALSE(overlay_->IsUIBlockerOn());
  // The tap clears this flag as well as the blocker, so the step is ready to take in the next game
  // over.
  EXPECT_FALSE(step.isGameOver);
  Frames(2);

  inventory.SetItem(2, 20);
  RootMiniGameManager::onRootMiniGameOver.Raise();
  Frames(2);
  EXPECT_EQ(tutorial->State(), TutorialState::Completed);
  // Lowered by hand so that a listener still attached would raise it again and be caught below.
  step.isGameOver = false;
  const std::string lastLine = overlay_->tutorialChatView->ChatText();
  RootMiniGameManager::onRootMiniGameOver.Raise();  // no longer heard
  Frames(2);
  EXPECT_FALSE(step.isGameOver) << "the ended step left the game-over event";
  EXPECT_FALSE(overlay_->IsUIBlockerOn()) << "no retry view comes back";
  EXPECT_EQ(overlay_->tutorialChatView->ChatText(), lastLine);
  EXPECT_EQ(tutorial->State(), TutorialState::Completed);
}

// Aborting has to drop the pending tap wait as well, because that wait would otherwise end the
// step on the next tap and carry the hint forward.
TEST_F(TutorialSteps, AnAbortedHintStepIgnoresTheTapItWasWaitingFor) {
  engine::GameObject& go = engine::GameObject::Create("Hint");
  auto& hint = go.AddComponent<NonIntrusiveTutorial>();
  hint._tutorialType = NonIntrusiveTutorialType::Out_Of_Coals_Collect;
  auto& step = engine::GameObject::Create("Step", &go.transform()).AddComponent<SimpleTapNITutorialStep>();
  int ends = 0;
  step.endAction.Add([&] { ++ends; });
  hint._tutorialSteps.emplace_back(&step);
  // Gives a hint that wrongly runs on somewhere to go: the last running step would then become 1
  // instead of staying at 0.
  auto& second = engine::GameObject::Create("Second", &go.transform()).AddComponent<SimpleTapNITutorialStep>();
  hint._tutorialSteps.emplace_back(&second);
  Frames(1);
  hint.StartTutorial();
  Frames(3);
  step.AbortTutorial();  // as an editor-wired event may
  EXPECT_FALSE(NonIntrusiveTutorial::IsRunning);
  TapAt({360, 640});
  Frames(2);
  EXPECT_EQ(ends, 0) << "regression: the stale tap wait ended the step again and ran the aborted hint on";
  EXPECT_EQ(hint.LastRunningStep(), 0);
  EXPECT_FALSE(NonIntrusiveTutorial::IsRunning);
}

TEST_F(TutorialSteps, TheWatchdogForceStopsItsTutorialOnceTheWatchedObjectGoesAway) {
  Tutorial* tutorial = nullptr;
  // This step does not end by itself, so if the tutorial completes, the watchdog must have stopped
  // it.
  OneStepTutorial<RecordingStep>(TutorialType::Hire_Chef, &tutorial);
  engine::GameObject& button = engine::GameObject::Create("Target");
  auto& watchdog = engine::GameObject::Create("Watchdog").AddComponent<ForceEndTutorialStep>();
  watchdog._checkInterval = 0.5f;
  watchdog.SetObject(&button.transform());
  engine::Handle<Tutorial> handle(tutorial);
  // The watchdog only raises an event and does not know the tutorial; this listener is the link
  // that turns a lost target into a forced stop.
  watchdog._onForceEndTutorial.Add([handle] {
    if (auto* t = handle.Get()) t->ForceStopTutorial();
  });
  Frames(1);
  manager_->ActiveTutorial(TutorialType::Hire_Chef);
  watchdog.StartIntervalCo();
  // Long enough for at least one check at the half-second interval, so the test shows that a check
  // with the target present changes nothing.
  Frames(40);
  EXPECT_EQ(tutorial->State(), TutorialState::Running) << "the target is still there";
  // The object is only switched off and not destroyed, and that already counts as gone.
  button.SetActive(false);
  Frames(32);  // the next check, within half a second
  EXPECT_EQ(tutorial->State(), TutorialState::Completed);
  EXPECT_FALSE(Tutorial::IsRunning);
}

}  // namespace
}  // namespace game::testing
