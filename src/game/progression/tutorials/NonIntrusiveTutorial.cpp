/*
 * Runs hint tutorials as a chain of steps, where a step reports back through a complete or an
 * abort callback. Completion moves the index on and starts the next step, or closes the run after
 * the last one; an abort closes it at once. A step waits out its delay, does its work in
 * OnStartStep1 and finishes through EndStep, which stops pending routines before it answers. The
 * process-wide IsRunning flag spans the run, and the triggers read it to hold back a second hint.
 */
#include "game/progression/tutorials/NonIntrusiveTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/interface/views/BaseView.h"
#include "game/progression/tutorials/BaseTutorialCondition.h"
#include "game/progression/tutorials/NonIntrusiveTutorialTriggers.h"
#include "game/progression/tutorials/TutorialElementHandler.h"
#include "game/progression/tutorials/TutorialManager.h"
#include "game/town/screens/BuildBuildingsView.h"
#include "game/town/screens/NewBuildingUIView.h"
#include "game/town/screens/SingleRequirementUIView.h"

namespace game {

// ---------------------------------------------------------------- tutorial

void NonIntrusiveTutorial::Start() { StartRoutine(RegisterWhenManagerExists()); }

// Polls once a frame because the manager may appear after this component; if it already exists,
// registration happens without a wait.
engine::Routine NonIntrusiveTutorial::RegisterWhenManagerExists() {
  while (!TutorialManager::Instance()) co_await engine::NextFrame{};
  TutorialManager::Instance()->AddTutorialToList(*this);
}

void NonIntrusiveTutorial::OnDisable() {
  if (TutorialManager* manager = TutorialManager::Instance()) manager->RemoveTutorialFromList(*this);
}

// A condition whose handle is empty counts as passed, while a missing trigger refuses the start.
bool NonIntrusiveTutorial::CanStartTutorial() {
  for (const auto& handle : _extraTutorialConditions)
    if (BaseTutorialCondition* condition = handle.Get(); condition && !condition->IsTutorialConditionPassed())
      return false;
  BaseNonIntrusiveTutorialTrigger* trigger = _nonIntrusiveTutorialTrigger.Get();
  return trigger && trigger->CanTriggerTutorial();
}

void NonIntrusiveTutorial::StartNonIntrusiveTutorialTrigger() {
  if (BaseNonIntrusiveTutorialTrigger* trigger = _nonIntrusiveTutorialTrigger.Get())
    trigger->OnStartNonIntrusiveTutorialTriggerCheck(*this);
}

void NonIntrusiveTutorial::StartTutorial() {
  // The index, state and flag are set before the first step starts, because a run can finish
  // inside StartNextStep and later writes would mark it as running again.
  _lastRunningStep = 0;
  State = TutorialState::Running;
  IsRunning = true;
  StartNextStep();
}

void NonIntrusiveTutorial::StartNextStep() {
  // Reached with an empty step list: index 0 is not below size 0, the response raises it to 1, and
  // the run completes.
  if (_lastRunningStep >= static_cast<int>(_tutorialSteps.size())) {
    ResponseToCompleteStep();
    return;
  }
  NonIntrusiveTutorialStep* step = _tutorialSteps[static_cast<std::size_t>(_lastRunningStep)].Get();
  // A step that is gone counts as done. With three steps and the second missing, the index goes
  // from 1 to 2 and the third starts.
  if (!step) {
    ResponseToCompleteStep();
    return;
  }
  // The step stores these callbacks and may outlive the tutorial, so they hold a handle and do
  // nothing once it is empty.
  engine::Handle<NonIntrusiveTutorial> self(this);
  step->StartStep(
      [self] {
        if (auto* tutorial = self.Get()) tutorial->ResponseToCompleteStep();
      },
      [self] {
        if (auto* tutorial = self.Get()) tutorial->AbortTutorial();
      });
}

void NonIntrusiveTutorial::ResponseToCompleteStep() {
  // With two steps, the first answer makes the index 1 and starts the second; the next makes it 2
  // and falls through to the end of the run.
  _lastRunningStep += 1;
  if (_lastRunningStep < static_cast<int>(_tutorialSteps.size())) {
    StartNextStep();
    return;
  }
  IsRunning = false;
  State = TutorialState::Completed;
  // The flags are cleared and the overlay reset before the event, so a listener that starts
  // another hint does not have its overlay wiped.
  if (TutorialElementHandler* overlay = TutorialElementHandler::Instance()) overlay->ResetTutorialView();
  TutorialManager::RaiseOnNonIntrusiveTutorialComplete(_tutorialType);
}

// State becomes Completed here too, so only the event raised tells an abort from a normal end. The
// index stays on the aborted step.
void NonIntrusiveTutorial::AbortTutorial() {
  IsRunning = false;
  State = TutorialState::Completed;
  if (TutorialElementHandler* overlay = TutorialElementHandler::Instance()) overlay->ResetTutorialView();
  TutorialManager::RaiseOnNonIntrusiveTutorialAbort(_tutorialType);
}

void NonIntrusiveTutorial::ForceStopTutorial() {
  // Keeps a hint that is idle or already ended from being announced again; State changes before
  // the event, so a nested call also returns here.
  if (State != TutorialState::Running) return;
  State = TutorialState::Completed;
  IsRunning = false;
  TutorialManager::RaiseOnNonIntrusiveTutorialComplete(_tutorialType);
  if (TutorialElementHandler* overlay = TutorialElementHandler::Instance()) overlay->ResetTutorialView();
}

// ---------------------------------------------------------------- steps

TutorialElementHandler* NonIntrusiveTutorialStep::GetTutorialElementHandler() const {
  return TutorialElementHandler::Instance();
}

void NonIntrusiveTutorialStep::StartStep(Action onComplete, Action onAbort) {
  _responseToCompleteStep = std::move(onComplete);
  _responseToAbortTutorial = std::move(onAbort);
  // Drops a delay or tap wait left from an earlier run of this step, so it cannot answer the new
  // callbacks.
  StopStart();
  // On an inactive object the step begins at once and the configured delay is skipped.
  if (!gameObject().activeInHierarchy()) {
    OnStartStep1();
    return;
  }
  _startStepCO = StartRoutine(StartBody());
}

engine::Routine NonIntrusiveTutorialStep::StartBody() {
  co_await engine::Seconds{_waitForStartNextStep};
  // Cleared before OnStartStep1, which may end the step directly; StopStart would otherwise stop
  // the routine it is being called from.
  _startStepCO = {};
  OnStartStep1();
}

void NonIntrusiveTutorialStep::StopStart() {
  if (_startStepCO) StopRoutine(_startStepCO);
  _startStepCO = {};
  if (tapWait_) StopRoutine(tapWait_);
  tapWait_ = {};
}

void NonIntrusiveTutorialStep::WaitForTapDownThenEnd() {
  engine::Handle<NonIntrusiveTutorialStep> self(this);
  // Replaces an earlier wait, so one tap cannot end the step twice.
  if (tapWait_) StopRoutine(tapWait_);
  tapWait_ = StartRoutine(WaitForTapDownAndCall([self] {
    // EndStep is virtual, so the tap also runs a derived step's endAction.
    if (auto* step = self.Get()) step->EndStep();
  }));
}

void NonIntrusiveTutorialStep::EndStep() {
  StopStart();
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->DeregisterOnHighlighterActions();
  // Calls a copy, since the answer can lead to StartStep on this same step and overwrite the
  // stored function while it runs.
  if (Action answer = _responseToCompleteStep) answer();
}

void NonIntrusiveTutorialStep::AbortTutorial() {
  StopStart();
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->DeregisterOnHighlighterActions();
  if (Action answer = _responseToAbortTutorial) answer();
}

void NonIntrusiveTutorialStep::SetBackground(bool on, float alpha) {
  if (TutorialElementHandler* overlay = GetTutorialElementHandler())
    overlay->SetActivateBackGround(true, on ? alpha : 0);
}

void NonIntrusiveTutorialStep::BlockUI(bool state) {
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->SetUIBlocker(state);
}

namespace {
// The caller pairs the mouse edge with the phase: button down with Began, button up with Ended.
// Among touches only finger 0 counts.
bool PrimaryPointerWent(engine::TouchPhase phase, bool mouseDown) {
  if (mouseDown) return true;
  for (const engine::Touch& touch : engine::Input::touches())
    if (touch.fingerId == 0 && touch.phase == phase) return true;
  return false;
}
}  // namespace

engine::Routine NonIntrusiveTutorialStep::WaitForTapDownAndCall(Action action) {
  // Skips the current frame, so the press that led to this step is not taken as its answer.
  co_await engine::NextFrame{};
  while (!PrimaryPointerWent(engine::TouchPhase::Began, engine::Input::GetMouseButtonDown(0)))
    co_await engine::NextFrame{};
  if (action) action();
}

engine::Routine NonIntrusiveTutorialStep::WaitForTapUpAndCall(Action action) {
  co_await engine::NextFrame{};
  while (!PrimaryPointerWent(engine::TouchPhase::Ended, engine::Input::GetMouseButtonUp(0)))
    co_await engine::NextFrame{};
  if (action) action();
}

void SimpleTapNITutorialStep::OnStartStep1() {
  startAction.Invoke();
  WaitForTapDownThenEnd();
}

void SimpleTapNITutorialStep::EndStep() {
  // Runs before the base call, which answers complete and may start the next step before it
  // returns.
  endAction.Invoke();
  NonIntrusiveTutorialStep::EndStep();
}

void BuildBuildingMissingResourceGoNITutorialStep::OnStartStep1() {
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  BuildBuildingsView* view = ui ? ui->GetView<BuildBuildingsView>() : nullptr;
  NewBuildingUIView* card = view ? view->GetNewBuildingUIView() : nullptr;
  SingleRequirementUIView* row = card ? card->GetNotEnoughResourceRequirementView() : nullptr;
  engine::Transform* go = row ? row->GoButton() : nullptr;
  // The marker moves before startAction, so anything that action reveals is already in place. If a
  // link in the chain is null the marker stays put, but the step still starts and waits for a tap.
  if (engine::Transform* marker = resourceMissingTransform.Get(); marker && go) marker->SetPosition(go->position());
  startAction.Invoke();
  WaitForTapDownThenEnd();
}

void BuildBuildingMissingResourceGoNITutorialStep::EndStep() {
  endAction.Invoke();
  NonIntrusiveTutorialStep::EndStep();
}

void WaitForPanelToOpenNITutorialStep::OnStartStep1() { StartRoutine(Watch()); }

engine::Routine WaitForPanelToOpenNITutorialStep::Watch() {
  while (true) {
    BaseView* view = targetView.Get();
    // An empty target handle reads as not open, so the wait simply goes on.
    if (view && view->IsActive() && view->CanHide()) break;
    co_await engine::NextFrame{};
  }
  EndStep();
}

}  // namespace game
