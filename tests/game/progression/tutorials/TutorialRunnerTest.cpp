// The forced-tutorial runner: start rules, step order, completion, saved record and the manager's choice.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "tests/game/progression/tutorials/TutorialTestFixture.h"

namespace game::testing {
namespace {

// Runs tutorials frame by frame and checks their state, the saved record and the completion event.
// The usual path is to build a tutorial, let one frame pass so that it registers with the manager,
// start it through the manager's check or by kind, and then end its steps by hand. Ending a step
// moves the run to the next one, and ending the last one completes the tutorial and raises the
// event. The static running flags, the static event and the record in Prefs are shared state, so
// the order in which a test sets them matters. Tests about a resumed game write the record first
// and then replace the manager.
class TutorialRunner : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    MakeOverlay();
    manager_ = &MakeManager();
    // The event belongs to the class and not to one manager, and the listener captures this
    // fixture, so it must not be raised after the fixture is gone.
    TutorialManager::onTutorialComplete.Add([this](TutorialType kind) { completed_.push_back(kind); });
  }
  // Not owned. A test that destroys the manager has to point this at the new one before using it
  // again.
  TutorialManager* manager_ = nullptr;
  // Kinds in the order their completion was announced. A tutorial can reach Completed without
  // appearing here, as a retired run does.
  std::vector<TutorialType> completed_;
};

// With no steps there is no step end to wait for, so the run begins and completes inside the one
// check call.
TEST_F(TutorialRunner, AnEmptyTutorialCompletesAsSoonAsItStarts) {
  Tutorial& tutorial = MakeTutorial(TutorialType::Welcome_Intro, 0);
  Frames(1);
  ASSERT_EQ(manager_->GetTutorial(TutorialType::Welcome_Intro), &tutorial)
      << "the tutorial registers once the manager exists";
  // Kind 1 is Welcome_Intro and state 0 is NotComplete, so a tutorial has an entry in the record
  // before it has ever run.
  EXPECT_EQ(Record(), R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":0}]})")
      << "registration appends and saves";
  manager_->CheckForTutorialsToStart();
  EXPECT_FALSE(Tutorial::IsRunning);
  EXPECT_EQ(tutorial.State(), TutorialState::Completed);
  EXPECT_EQ(completed_, std::vector<TutorialType>{TutorialType::Welcome_Intro});
  // State went from 0 to 2 in the same entry: completing updates the saved entry and does not
  // append a second one.
  EXPECT_EQ(Record(), R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":2}]})");
}

// Traces two steps with a zero delay: the check enters step 0, the next frame starts it, its end
// enters step 1, the frame after starts that, and its end completes the tutorial in the same call.
TEST_F(TutorialRunner, StepsRunOneAfterAnotherAfterTheirDelayAndTheLastEndCompletes) {
  Tutorial& tutorial = MakeTutorial(TutorialType::House_Upgrade, 2);
  Frames(1);
  manager_->CheckForTutorialsToStart();
  EXPECT_TRUE(Tutorial::IsRunning);
  EXPECT_EQ(manager_->GetTutorialState(TutorialType::House_Upgrade), TutorialState::Running);
  EXPECT_EQ(StepOf(tutorial, 0).starts, 0) << "a zero delay still waits for a later frame";
  EXPECT_TRUE(TutorialElementHandler::Instance()->IsUIBlockerOn()) << "the blocker holds during the delay";
  Frames(1);
  EXPECT_EQ(StepOf(tutorial, 0).starts, 1);
  EXPECT_TRUE(TutorialElementHandler::Instance()->IsUIBlockerOn()) << "the common start applies blockUI (true)";
  StepOf(tutorial, 0).EndStep();
  // The index moves inside EndStep, a frame before step 1 starts, so it names the step that was
  // entered and not one that is already showing.
  EXPECT_EQ(tutorial.LastRunningStep(), 1);
  Frames(1);
  EXPECT_EQ(StepOf(tutorial, 1).starts, 1);
  EXPECT_TRUE(completed_.empty());
  StepOf(tutorial, 1).EndStep();
  EXPECT_FALSE(Tutorial::IsRunning);
  EXPECT_EQ(tutorial.State(), TutorialState::Completed);
  EXPECT_FALSE(TutorialElementHandler::Instance()->IsUIBlockerOn()) << "the overlay is reset at the end";
  EXPECT_EQ(completed_, std::vector<TutorialType>{TutorialType::House_Upgrade});
}

// One case for the start rules: the saved states and the condition's answer go in, and canStart is
// the expected result.
struct StartRuleRow {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // characters googletest accepts there.
  const char* name;
  TutorialPlayRepeatConditionType repeat;
  TutorialState ownState;  // saved state of the tutorial's own kind
  // Kept as an int so that -1 can stand for a missing entry; other values are cast to
  // TutorialState, where 1 is Running and 2 is Completed.
  int preState;            // saved state of the pre-complete kind; -1 = no entry
  bool conditionAnswer;
  bool canStart;
};

class TutorialStartRules : public TutorialRunner, public ::testing::WithParamInterface<StartRuleRow> {};

TEST_P(TutorialStartRules, RepeatRuleThenPreCompleteKindsThenConditions) {
  const StartRuleRow& row = GetParam();
  // A negative value writes nothing, which lets a row tell a missing predecessor from one saved as
  // unfinished.
  if (row.preState >= 0)
    manager_->SetTutorialPlayerData(std::make_shared<TutorialPlayerData>(
        TutorialPlayerData{TutorialType::Welcome_Intro, static_cast<TutorialState>(row.preState)}));
  // The entry goes in before the tutorial exists, so the registration a frame later meets this
  // saved state instead of adding a fresh NotComplete one.
  manager_->SetTutorialPlayerData(
      std::make_shared<TutorialPlayerData>(TutorialPlayerData{TutorialType::Hire_Chef, row.ownState}));
  Tutorial& tutorial = MakeTutorial(TutorialType::Hire_Chef, 1, TutorialPlayType::Auto, row.repeat);
  tutorial._preCompleteTutorialTypes = {TutorialType::Welcome_Intro};
  auto& condition = tutorial.gameObject().AddComponent<FixedCondition>();
  condition.answer = row.conditionAnswer;
  tutorial._extraTutorialConditions.emplace_back(&condition);
  Frames(1);
  // The same question is put to the tutorial and, by kind, to the manager; both have to give the
  // same answer.
  EXPECT_EQ(tutorial.CanStartTutorial(), row.canStart);
  EXPECT_EQ(manager_->CanStartTutorial(TutorialType::Hire_Chef), row.canStart);
  EXPECT_FALSE(manager_->CanStartTutorial(TutorialType::Missions_View)) << "a kind nobody registered cannot start";
}

// The first row passes every rule and the others vary it. A predecessor at 2 lets the tutorial
// start, while 1 or -1 holds it back. An own state of Completed blocks SINGLE_TIME but not
// MULTIPLE_TIME, and an own state of Running blocks neither a start nor a new offer.
INSTANTIATE_TEST_SUITE_P(
    Rows, TutorialStartRules,
    ::testing::Values(StartRuleRow{"FreshWithItsPredecessorDone", TutorialPlayRepeatConditionType::SINGLE_TIME,
                                   TutorialState::NotComplete, 2, true, true},
                      StartRuleRow{"SingleTimeAlreadyCompleted", TutorialPlayRepeatConditionType::SINGLE_TIME,
                                   TutorialState::Completed, 2, true, false},
                      StartRuleRow{"MultipleTimeAlreadyCompleted", TutorialPlayRepeatConditionType::MULTIPLE_TIME,
                                   TutorialState::Completed, 2, true, true},
                      StartRuleRow{"PredecessorMissingFromTheRecord", TutorialPlayRepeatConditionType::SINGLE_TIME,
                                   TutorialState::NotComplete, -1, true, false},
                      StartRuleRow{"PredecessorStillRunning", TutorialPlayRepeatConditionType::SINGLE_TIME,
                                   TutorialState::NotComplete, 1, true, false},
                      StartRuleRow{"ExtraConditionFails", TutorialPlayRepeatConditionType::SINGLE_TIME,
                                   TutorialState::NotComplete, 2, false, false},
                      StartRuleRow{"LeftRunningLastTimeIsOfferedAgain", TutorialPlayRepeatConditionType::SINGLE_TIME,
                                   TutorialState::Running, 2, true, true}),
    [](const ::testing::TestParamInfo<StartRuleRow>& info) { return std::string(info.param.name); });

TEST_F(TutorialRunner, OnlyTheFirstDueAutoTutorialStartsAndTheNextFollowsItsCompletion) {
  // It has no steps, so a start by mistake would complete it at once; finding it still NotComplete
  // shows that it was passed over.
  Tutorial& manual = MakeTutorial(TutorialType::Free_Mini_Game_Chest, 0, TutorialPlayType::Manual);
  Tutorial& first = MakeTutorial(TutorialType::Welcome_Intro, 1);
  // The second tutorial comes later both in creation order and in kind number, so this test does
  // not show which of the two decides who goes first.
  Tutorial& second = MakeTutorial(TutorialType::House_Upgrade, 1);
  Frames(1);
  manager_->CheckForTutorialsToStart();
  EXPECT_EQ(manual.State(), TutorialState::NotComplete) << "a manual tutorial is never started by the check";
  EXPECT_EQ(first.State(), TutorialState::Running);
  EXPECT_EQ(second.State(), TutorialState::NotComplete) << "at most one tutorial starts per check";
  // Lets the zero delay of the first tutorial's step run out, so that a started step is ended and
  // not a pending one.
  Frames(1);
  // This one call ends the step, completes the first tutorial, raises the event and starts the
  // second tutorial, all before it returns.
  StepOf(first, 0).EndStep();
  EXPECT_EQ(first.State(), TutorialState::Completed);
  EXPECT_EQ(second.State(), TutorialState::Running) << "the completion event re-runs the check at once";
  // The flag now stands for the second tutorial: it is one flag for all forced tutorials, not one
  // for each.
  EXPECT_TRUE(Tutorial::IsRunning);
}

TEST_F(TutorialRunner, SwitchedOffTutorialsStillLetActiveTutorialStartTheChestTutorial) {
  // The switch holds back the automatic check, but a request by kind for the chest tutorial still
  // goes through. Other kinds are not tried here.
  manager_->canPlayTutorial = false;
  Tutorial& automatic = MakeTutorial(TutorialType::Welcome_Intro, 1);
  Tutorial& chest = MakeTutorial(TutorialType::Free_Mini_Game_Chest, 1, TutorialPlayType::Manual);
  Frames(1);
  manager_->CheckForTutorialsToStart();
  EXPECT_EQ(automatic.State(), TutorialState::NotComplete);
  manager_->ActiveTutorial(TutorialType::Free_Mini_Game_Chest);
  EXPECT_EQ(chest.State(), TutorialState::Running);
  EXPECT_TRUE(Tutorial::IsRunning);
}

TEST_F(TutorialRunner, ActiveTutorialRefusesWhileATutorialOfEitherKindRuns) {
  Tutorial& chest = MakeTutorial(TutorialType::Free_Mini_Game_Chest, 1, TutorialPlayType::Manual);
  Frames(1);
  // The flags are set by hand with nothing really running, so a refusal can only come from the
  // flag itself.
  NonIntrusiveTutorial::IsRunning = true;
  manager_->ActiveTutorial(TutorialType::Free_Mini_Game_Chest);
  EXPECT_EQ(chest.State(), TutorialState::NotComplete) << "a running hint holds forced tutorials back";
  // Cleared before the other flag is set, so that the second refusal is due to Tutorial::IsRunning
  // alone.
  NonIntrusiveTutorial::IsRunning = false;
  Tutorial::IsRunning = true;
  manager_->ActiveTutorial(TutorialType::Free_Mini_Game_Chest);
  EXPECT_EQ(chest.State(), TutorialState::NotComplete);
}

TEST_F(TutorialRunner, ATutorialLeftRunningRestartsFromItsFirstStepOrRetiresQuietlyWhenNoLongerWanted) {
  // Kind 1 is saved in state 1, Running, as if the game had ended in mid-tutorial. It has to be in
  // Prefs before the new manager is made, because the existing one already holds its own data.
  engine::Prefs::SetString("TutorialPlayerData", R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":1}]})");
  Tutorial::IsRunning = true;  // left set by a run that a scene change cut off
  engine::Object::DestroyImmediate(manager_->gameObject());
  manager_ = &MakeManager();
  TutorialManager::onTutorialComplete.Add([this](TutorialType kind) { completed_.push_back(kind); });
  Tutorial& tutorial = MakeTutorial(TutorialType::Welcome_Intro, 2);
  // FixedCondition answers true unless told otherwise, so the tutorial may start until the test
  // changes the answer.
  auto& condition = tutorial.gameObject().AddComponent<FixedCondition>();
  tutorial._extraTutorialConditions.emplace_back(&condition);
  Frames(1);
  EXPECT_FALSE(Tutorial::IsRunning)
      << "regression: a stale flag from a cut-off run held the back key and the popups for good";
  manager_->CheckForTutorialsToStart();
  EXPECT_EQ(tutorial.LastRunningStep(), 0);
  Frames(1);
  EXPECT_EQ(StepOf(tutorial, 0).starts, 1) << "the step index is not saved: the run begins again";
  EXPECT_EQ(StepOf(tutorial, 1).starts, 0);

  // The run just started still has the state Running, so with its condition now failing it can
  // stand in for a stale run. StartTutorial then takes it straight to Completed instead of running
  // its steps.
  condition.answer = false;
  manager_->CheckForTutorialsToStart();  // not offered: its conditions fail
  tutorial.StartTutorial();              // a direct start of a tutorial saved as running
  EXPECT_EQ(tutorial.State(), TutorialState::Completed);
  EXPECT_TRUE(completed_.empty()) << "retiring a stale run announces nothing";
}

TEST_F(TutorialRunner, ARunLeftRunningThatCanNoLongerGoOnMakesWayForTheTutorialsWaitingForIt) {
  // The game was closed in the welcome tutorial after its house was built: the welcome's "plot is
  // empty" condition now fails, and the upgrade tutorial waits for the welcome to be completed.
  engine::Prefs::SetString("TutorialPlayerData", R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":1}]})");
  // The old manager is removed at once, so that the next one is made alone and reads the record
  // written above.
  engine::Object::DestroyImmediate(manager_->gameObject());
  manager_ = &MakeManager();
  Tutorial& welcome = MakeTutorial(TutorialType::Welcome_Intro, 2);
  auto& plotEmpty = welcome.gameObject().AddComponent<FixedCondition>();
  plotEmpty.answer = false;
  welcome._extraTutorialConditions.emplace_back(&plotEmpty);
  Tutorial& upgrade = MakeTutorial(TutorialType::House_Upgrade, 1);
  // This makes the upgrade depend on the welcome's saved state: while that stays Running, the
  // upgrade cannot start.
  upgrade._preCompleteTutorialTypes = {TutorialType::Welcome_Intro};
  Frames(1);
  // A single check does both jobs: it retires the welcome, which satisfies the upgrade's
  // pre-complete rule, and then starts the upgrade.
  manager_->CheckForTutorialsToStart();
  EXPECT_EQ(welcome.State(), TutorialState::Completed) << "the cut-off run is retired";
  // Neither count can be negative, so a sum of 0 means that the step neither started nor ended.
  EXPECT_EQ(StepOf(welcome, 0).starts + StepOf(welcome, 0).ends, 0) << "and nothing of it is shown";
  EXPECT_EQ(upgrade.State(), TutorialState::Running) << "regression: the next tutorial never started, for good";
  // Kind 1 is now 2 (Completed) and kind 2 is 1 (Running): the start of a run is saved too, which
  // is how a later session can find one that was cut off.
  EXPECT_EQ(Record(),
            R"({"tutorialPlayerDatas":[{"tutorialType":1,"tutorialState":2},{"tutorialType":2,"tutorialState":1}]})");
}

// Saved state and failing condition are the same as in the retired case above. The difference is
// that this run began in the present session, so the check must leave it alone.
TEST_F(TutorialRunner, ARunningTutorialIsNotRetiredByACheckWhenItsConditionsStopHolding) {
  Tutorial& welcome = MakeTutorial(TutorialType::Welcome_Intro, 1);
  auto& condition = welcome.gameObject().AddComponent<FixedCondition>();
  welcome._extraTutorialConditions.emplace_back(&condition);
  Frames(1);
  manager_->CheckForTutorialsToStart();
  ASSERT_EQ(welcome.State(), TutorialState::Running);
  condition.answer = false;  // its own steps changed the town
  manager_->CheckForTutorialsToStart();
  EXPECT_EQ(welcome.State(), TutorialState::Running);
  EXPECT_TRUE(Tutorial::IsRunning);
}

// A MULTIPLE_TIME tutorial may start again as soon as it completes, and its only step is skipped
// every time, so each run ends within the call that started it. When a completion happens inside a
// start like this, the follow-up check has to wait a frame, or the calls would nest without end.
TEST_F(TutorialRunner, ARepeatableTutorialWhoseStepsAllEndAtOnceIsLookedAtAgainNextFrameNotInsideItsOwnEnd) {
  Tutorial& repeating = MakeTutorial(TutorialType::Missions_View, 1, TutorialPlayType::Auto,
                                     TutorialPlayRepeatConditionType::MULTIPLE_TIME);
  auto& never = StepOf(repeating, 0).gameObject().AddComponent<FixedCondition>();
  never.answer = false;
  // A step whose condition fails ends without starting, so the ends count tells how many runs
  // there have been.
  StepOf(repeating, 0).tutorialStepConditions.emplace_back(&never);
  Frames(1);
  manager_->CheckForTutorialsToStart();  // regression: restarted inside its own completion until the stack overflowed
  EXPECT_EQ(StepOf(repeating, 0).ends, 1);
  EXPECT_EQ(repeating.State(), TutorialState::Completed);
  // Between two runs the flag is down, so the repeating tutorial does not count as running all the
  // time.
  EXPECT_FALSE(Tutorial::IsRunning);
  Frames(1);
  EXPECT_EQ(StepOf(repeating, 0).ends, 2) << "the completion's check runs on the next frame";
  // The count goes from 2 to 5 over three frames, one run for each.
  Frames(3);
  EXPECT_EQ(StepOf(repeating, 0).ends, 5) << "once a frame, never piling up";
}

TEST_F(TutorialRunner, MarkCompleteSavesButLeavesTheRunGoing) {
  Tutorial& tutorial = MakeTutorial(TutorialType::Hire_Chef, 2);
  Frames(1);
  manager_->CheckForTutorialsToStart();
  // Only the saved state changes. From here the record says Completed while the run is still live,
  // so the two must not be taken for the same thing.
  tutorial.MarkComplete();
  EXPECT_EQ(manager_->GetTutorialState(TutorialType::Hire_Chef), TutorialState::Completed);
  EXPECT_TRUE(Tutorial::IsRunning);
  Frames(1);
  StepOf(tutorial, 0).EndStep();
  Frames(1);
  EXPECT_EQ(StepOf(tutorial, 1).starts, 1) << "the steps go on";
  // The second step has started but not ended, and marking the tutorial complete did not raise the
  // event by itself.
  EXPECT_TRUE(completed_.empty());
}

TEST_F(TutorialRunner, ForceStopEndsARunningTutorialOnlyAndSkipCompletesAtOnce) {
  Tutorial& idle = MakeTutorial(TutorialType::Hire_Chef, 1, TutorialPlayType::Manual);
  Tutorial& running = MakeTutorial(TutorialType::Welcome_Intro, 3, TutorialPlayType::Manual);
  Frames(1);
  idle.ForceStopTutorial();
  EXPECT_EQ(idle.State(), TutorialState::NotComplete) << "a tutorial that does not run is left alone";
  manager_->ActiveTutorial(TutorialType::Welcome_Intro);
  // No frame has passed since the start, so the first step is still waiting out its delay; a
  // forced stop has to work at that point too.
  running.ForceStopTutorial();
  EXPECT_FALSE(Tutorial::IsRunning);
  EXPECT_EQ(running.State(), TutorialState::Completed);
  // An assertion and not an expectation, because front() on an empty vector would be undefined.
  ASSERT_GE(completed_.size(), 1u);
  EXPECT_EQ(completed_.front(), TutorialType::Welcome_Intro);

  Tutorial& skipping = MakeTutorial(TutorialType::Missions_View, 3, TutorialPlayType::Manual);
  // A tutorial made later in a test needs its own frame to register before it can be started by
  // kind.
  Frames(1);
  manager_->ActiveTutorial(TutorialType::Missions_View);
  // Lets step 0 start, so the skip is called from the middle of a run with two steps left.
  Frames(1);
  skipping.SkipTutorialSteps();
  EXPECT_FALSE(Tutorial::IsRunning);
  EXPECT_EQ(skipping.State(), TutorialState::Completed);
  EXPECT_EQ(StepOf(skipping, 1).starts, 0) << "the skipped steps never run";
}

// The saved state belongs to the kind and not to the component, so what happens to one component
// shows in the other.
TEST_F(TutorialRunner, TwoComponentsOfOneKindShareTheSavedEntry) {
  Tutorial& a = MakeTutorial(TutorialType::Restaurant_Install, 0, TutorialPlayType::Manual);
  Tutorial& b = MakeTutorial(TutorialType::Restaurant_Install, 0, TutorialPlayType::Manual);
  Frames(1);
  EXPECT_EQ(a.PlayerData(), b.PlayerData());
  EXPECT_EQ(manager_->PlayerData().tutorialPlayerDatas.size(), 1u);
  // With no steps it completes at once, and b then reads Completed although it never ran.
  a.StartTutorial();
  EXPECT_EQ(b.State(), TutorialState::Completed);
  EXPECT_FALSE(b.CanStartTutorial());
}

TEST_F(TutorialRunner, AFailingStepConditionSkipsTheStepWithoutItsDelay) {
  Tutorial& tutorial = MakeTutorial(TutorialType::Welcome_Intro, 2);
  // No frame passes between the check and the expectations, so if the condition were looked at
  // only after this delay, the step would still be pending.
  StepOf(tutorial, 0)._waitForStartNextStep = 5;
  auto& condition = StepOf(tutorial, 0).gameObject().AddComponent<FixedCondition>();
  condition.answer = false;
  StepOf(tutorial, 0).tutorialStepConditions.emplace_back(&condition);
  Frames(1);
  manager_->CheckForTutorialsToStart();
  EXPECT_EQ(StepOf(tutorial, 0).ends, 1) << "its end runs at once";
  EXPECT_EQ(StepOf(tutorial, 0).starts, 0);
  EXPECT_EQ(tutorial.LastRunningStep(), 1) << "the next step begins in the same call";
}

TEST_F(TutorialRunner, EndingAStepDuringItsDelayCancelsItsStart) {
  Tutorial& tutorial = MakeTutorial(TutorialType::Welcome_Intro, 2);
  // Long enough for the step to be still pending ten frames later, when it is ended.
  StepOf(tutorial, 0)._waitForStartNextStep = 1;
  Frames(1);
  manager_->CheckForTutorialsToStart();
  Frames(10);
  EXPECT_TRUE(StepOf(tutorial, 0).IsStartPending());
  StepOf(tutorial, 0).EndStep();
  // Runs well past the original delay, so a start that was still scheduled would have shown up by
  // now.
  Frames(90);
  EXPECT_EQ(StepOf(tutorial, 0).starts, 0) << "the cancelled start never runs";
  EXPECT_EQ(StepOf(tutorial, 1).starts, 1);
}

TEST_F(TutorialRunner, ADamagedRecordIsLoggedAndKeptAsideAndTheTutorialsStartFresh) {
  // The text breaks off inside the array, so it cannot be parsed as JSON at all, unlike a record
  // in which only some entries are odd.
  engine::Prefs::SetString("TutorialPlayerData", R"({"tutorialPlayerDatas":[)");
  engine::Object::DestroyImmediate(manager_->gameObject());
  // Capturing begins before the manager is made, because the record is read, and the damage
  // logged, while it is being made.
  engine::LogCapture log;
  manager_ = &MakeManager();
  EXPECT_TRUE(log.Contains("TutorialPlayerData")) << "one line names the damaged key";
  // The damaged text is kept unchanged under a second key, so later saves under the main key do
  // not wipe it out.
  EXPECT_EQ(engine::Prefs::GetString("TutorialPlayerData.corrupt"), R"({"tutorialPlayerDatas":[)");
  EXPECT_TRUE(manager_->PlayerData().tutorialPlayerDatas.empty());
  Tutorial& tutorial = MakeTutorial(TutorialType::Welcome_Intro, 0);
  Frames(1);
  EXPECT_TRUE(tutorial.CanStartTutorial());
}

TEST_F(TutorialRunner, ARecordWithOddEntriesKeepsWhatItCanRead) {
  // Three entries go in and two come out: the bare 5 is dropped, the entry with kind "x" stays as
  // None, and the House_Upgrade entry is read in full. The unknown "extra" field does no harm.
  engine::Prefs::SetString(
      "TutorialPlayerData",
      R"({"tutorialPlayerDatas":[5,{"tutorialType":"x"},{"tutorialType":2,"tutorialState":2}],"extra":1})");
  engine::Object::DestroyImmediate(manager_->gameObject());
  manager_ = &MakeManager();
  EXPECT_EQ(manager_->GetTutorialState(TutorialType::House_Upgrade), TutorialState::Completed);
  // The lookup also works in reverse, from a state to a kind that has it; the None entry has no
  // saved state and is not taken for a completed one.
  EXPECT_EQ(manager_->GetTutorialType(TutorialState::Completed), TutorialType::House_Upgrade);
  EXPECT_FALSE(manager_->IsAnyTutorialActive());
  EXPECT_EQ(manager_->PlayerData().tutorialPlayerDatas.size(), 2u) << "the entry with a bad kind reads as None";
}

}  // namespace
}  // namespace game::testing
