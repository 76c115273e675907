/*
 * Runs a forced tutorial one step at a time and writes its state to the saved entry of its kind.
 * CanStartTutorial holds the full start rules, StartTutorial begins the run, and the step
 * callbacks move the index on until the last one closes it. Because a saved Running state can
 * outlast the session, _runsNow marks the runs that were started in this one.
 */
#include "game/progression/tutorials/Tutorial.h"

#include "game/progression/tutorials/BaseTutorialCondition.h"
#include "game/progression/tutorials/BaseTutorialStep.h"
#include "game/progression/tutorials/TutorialElementHandler.h"
#include "game/progression/tutorials/TutorialManager.h"

namespace game {

TutorialState Tutorial::State() const {
  return _tutorialPlayerData ? _tutorialPlayerData->tutorialState : TutorialState::NotComplete;
}

void Tutorial::SetState(TutorialState state) {
  // Binds the entry on demand, so a state set before LoadData is not lost. Without a manager
  // nothing is saved, and only an entry already bound changes.
  if (!_tutorialPlayerData) LoadData();
  if (_tutorialPlayerData) _tutorialPlayerData->tutorialState = state;
  if (TutorialManager* manager = TutorialManager::Instance()) manager->SaveData();
}

void Tutorial::Start() { StartRoutine(RegisterWhenManagerExists()); }

engine::Routine Tutorial::RegisterWhenManagerExists() {
  while (!TutorialManager::Instance()) co_await engine::NextFrame{};
  TutorialManager::Instance()->AddTutorialToList(*this);
}

void Tutorial::OnDisable() {
  if (TutorialManager* manager = TutorialManager::Instance()) manager->RemoveTutorialFromList(*this);
}

void Tutorial::LoadData() {
  TutorialManager* manager = TutorialManager::Instance();
  if (!manager) return;
  _tutorialPlayerData = manager->GetTutorialPlayerData(_tutorialType);
  if (_tutorialPlayerData) return;
  _tutorialPlayerData =
      std::make_shared<TutorialPlayerData>(TutorialPlayerData{_tutorialType, TutorialState::NotComplete});
  manager->SetTutorialPlayerData(_tutorialPlayerData);
}

bool Tutorial::CheckForTutorialRepeatCondition() const {
  switch (_tutorialPlayRepeatConditionType) {
    case TutorialPlayRepeatConditionType::MULTIPLE_TIME: return true;
    // Only Completed blocks a repeat, so a run saved as Running can start again, from its first
    // step.
    case TutorialPlayRepeatConditionType::SINGLE_TIME: return State() != TutorialState::Completed;
  }
  return false;
}

bool Tutorial::CheckForTutorialConditions() const {
  for (const auto& handle : _extraTutorialConditions) {
    BaseTutorialCondition* condition = handle.Get();
    if (condition && !condition->IsTutorialConditionPassed()) return false;
  }
  return true;
}

bool Tutorial::CanStartTutorial() {
  if (!CheckForTutorialRepeatCondition()) return false;
  TutorialManager* manager = TutorialManager::Instance();
  for (TutorialType kind : _preCompleteTutorialTypes) {
    // Without a manager a prerequisite reads as NotComplete and blocks the start; an empty list
    // passes.
    const TutorialState state = manager ? manager->GetTutorialState(kind) : TutorialState::NotComplete;
    if (state != TutorialState::Completed) return false;
  }
  return CheckForTutorialConditions();
}

void Tutorial::StartTutorial() {
  // Repeats only part of the start rules: the prerequisite kinds are checked in CanStartTutorial,
  // not here.
  if (!CheckForTutorialRepeatCondition()) return;
  if (!CheckForTutorialConditions() && State() == TutorialState::Running) {
    // Left running when the game was closed, and no longer wanted: retire it quietly.
    SetState(TutorialState::Completed);
    return;
  }
  _lastRunningStep = 0;
  // Set before Running is saved, so RetireIfLeftRunning cannot mistake this run for one left by an
  // earlier session.
  _runsNow = true;
  SetState(TutorialState::Running);
  IsRunning = true;
  if (TutorialElementHandler* overlay = TutorialElementHandler::Instance()) overlay->SetActivateBackGround(true, 0);
  StartNextStep();
}

void Tutorial::StartNextStep() {
  if (_lastRunningStep >= static_cast<int>(_tutorialSteps.size())) {
    ResponseToCompleteStep();
    return;
  }
  BaseTutorialStep* step = _tutorialSteps[static_cast<std::size_t>(_lastRunningStep)].Get();
  // A missing step is passed over by answering for it, which moves the index to the next one.
  if (!step) {
    ResponseToCompleteStep();
    return;
  }
  engine::Handle<Tutorial> self(this);
  step->StartStep([self] {
    if (Tutorial* tutorial = self.Get()) tutorial->ResponseToCompleteStep();
  });
}

void Tutorial::ResponseToCompleteStep() {
  _lastRunningStep += 1;
  if (_lastRunningStep < static_cast<int>(_tutorialSteps.size())) {
    StartNextStep();
    return;
  }
  IsRunning = false;
  _runsNow = false;
  SetState(TutorialState::Completed);
  // The overlay is reset before the event, so a listener that starts the next tutorial keeps what
  // it puts there.
  if (TutorialElementHandler* overlay = TutorialElementHandler::Instance()) overlay->ResetTutorialView();
  TutorialManager::RaiseOnTutorialComplete(_tutorialType);
}

void Tutorial::SkipTutorialSteps() {
  // With four steps the index becomes 4 and the response makes it 5; that is not below 4, so the
  // normal ending runs with its save, reset and event.
  _lastRunningStep = static_cast<int>(_tutorialSteps.size());
  ResponseToCompleteStep();
}

bool Tutorial::RetireIfLeftRunning() {
  // The repeat rule passes for a Running single-time tutorial, so here it mainly rejects unknown
  // repeat types. No event is raised and IsRunning is untouched.
  if (_runsNow || State() != TutorialState::Running || !CheckForTutorialRepeatCondition()) return false;
  if (CheckForTutorialConditions()) return false;
  SetState(TutorialState::Completed);
  return true;
}

void Tutorial::MarkComplete() { SetState(TutorialState::Completed); }

void Tutorial::ForceStopTutorial() {
  // Tests the saved state, so a run left as Running by an earlier session is also completed and
  // announced.
  if (State() != TutorialState::Running) return;
  SetState(TutorialState::Completed);
  IsRunning = false;
  _runsNow = false;
  TutorialManager::RaiseOnTutorialComplete(_tutorialType);
  if (TutorialElementHandler* overlay = TutorialElementHandler::Instance()) overlay->ResetTutorialView();
}

}  // namespace game
