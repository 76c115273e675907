/*
 * Runs a tutorial step from its start conditions to the callback that moves the tutorial on.
 * `StartStep` either ends the step at once or starts a routine that blocks the UI, waits, lets an
 * open claim popup close and then calls the virtual `OnStartStep1`. `EndStep` undoes the overlay
 * state and calls the stored callback last. Steps share the one overlay singleton, so its
 * highlighter actions must be cleared before the next step registers its own. The tap family wraps
 * this path with its events.
 */
#include "game/progression/tutorials/BaseTutorialStep.h"

#include "engine/core/GameObject.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/tutorials/BaseTutorialCondition.h"
#include "game/progression/tutorials/TutorialElementHandler.h"

namespace game {

TutorialElementHandler* BaseTutorialStep::GetTutorialElementHandler() const {
  return TutorialElementHandler::Instance();
}

void BaseTutorialStep::StartStep(Action responseToCompleteStep) {
  // Stored before the conditions are asked, because `EndStep` needs it when the step is skipped.
  _responseToCompleteStep = std::move(responseToCompleteStep);
  if (!IsTutorialStepConditionsPassed()) {
    EndStep();
    return;
  }
  // Drops a start still pending from an earlier call, so `OnStartStep1` does not run twice.
  StopStartRoutine();
  if (!gameObject().activeInHierarchy()) {
    // A step left inactive in the scene cannot wait; it starts at once rather than stall the tutorial.
    OnStartStep1();
    return;
  }
  _startStepCO = StartRoutine(StartRoutineBody());
}

bool BaseTutorialStep::PopupHoldsTheScreen() {
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  MissionClaimView* claim = ui ? ui->GetView<MissionClaimView>() : nullptr;
  return claim && claim->IsActive();
}

engine::Routine BaseTutorialStep::StartRoutineBody() {
  BlockUI(true);
  co_await engine::Seconds{_waitForStartNextStep};
  if (GivesWayToPopups()) {
    // Pointing past an open popup would leave the player with a popup that takes no taps and a
    // target that opens behind it: the popup goes first.
    while (PopupHoldsTheScreen()) {
      // The blocker is released while waiting, so that the player can tap the popup away.
      BlockUI(false);
      co_await engine::NextFrame{};
    }
  }
  BlockUI(false);
  // Cleared before the start, so an `EndStep` called from within `OnStartStep1` does not stop the
  // routine it is running in.
  _startStepCO = {};
  OnStartStep1();
}

void BaseTutorialStep::StopStartRoutine() {
  if (_startStepCO) StopRoutine(_startStepCO);
  _startStepCO = {};
}

// Cancels the pending start without calling the callback, so disabling a step does not advance the
// tutorial.
void BaseTutorialStep::OnDisable() { StopStartRoutine(); }

void BaseTutorialStep::EndStep() {
  StopStartRoutine();
  HideBackground();
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->DeregisterOnHighlighterActions();
  // Calls a copy, since the callback may start this step again and replace the stored one during
  // the call. It comes last so that the cleanup above cannot wipe what a next step sets up.
  if (Action callback = _responseToCompleteStep) callback();
}

void BaseTutorialStep::OnStartStep1() { CommonStart(); }

bool BaseTutorialStep::IsTutorialStepConditionsPassed() {
  for (const auto& handle : tutorialStepConditions) {
    BaseTutorialCondition* condition = handle.Get();
    // An empty handle is passed over and counts as holding.
    if (condition && !condition->IsTutorialConditionPassed()) return false;
  }
  return true;
}

void BaseTutorialStep::SetBackground() {
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->SetActivateBackGround(true, 0);
}

void BaseTutorialStep::HideBackground() {
  if (backgroundInvisible) return;
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->SetActivateBackGround(false, 0);
}

void BaseTutorialStep::BlockUI() { BlockUI(blockUI); }

void BaseTutorialStep::BlockUI(bool state) {
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->SetUIBlocker(state);
}

void BaseTutorialStep::CommonStart() {
  SetBackground();
  BlockUI();
}

// ---------------------------------------------------------------- tap family

void TapWithActionTutorialStep::FamilyStart() {
  CommonStart();
  OnStartStep.Invoke();
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) {
    // The overlay keeps the lambda, so it captures a handle instead of `this` and does nothing
    // once the handle no longer resolves.
    engine::Handle<TapWithActionTutorialStep> self(this);
    overlay->RegisterOnHighlighterTap([self] {
      if (auto* step = self.Get()) step->OnTap();
    });
  }
}

void TapWithActionTutorialStep::FamilyEnd() {
  if (TutorialElementHandler* overlay = GetTutorialElementHandler()) overlay->DeregisterOnHighlighterActions();
  // Invoked before the base end, so its listeners run before the callback moves on. It also fires
  // for a step skipped by its conditions, whose `OnStartStep` never ran.
  OnEndStep.Invoke();
  BaseTutorialStep::EndStep();
}

void TapWithActionTutorialStep::OnStartStep1() { FamilyStart(); }

void TapWithActionTutorialStep::EndStep() { FamilyEnd(); }

void TapWithActionTutorialStep::OnTap() {
  OnTapAction.Invoke();
  EndStep();
}

}  // namespace game
