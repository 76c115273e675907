// One scripted instruction of a forced tutorial, and the shared family of tap-ended steps.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include "game/progression/tutorials/TutorialEvent.h"

namespace game {

class BaseTutorialCondition;
class TutorialElementHandler;

/// Lifecycle: `StartStep` stores the tutorial's callback; when a step condition fails the step
/// ends at once (its end actions run, no delay); otherwise the start routine holds the UI blocker
/// on for `_waitForStartNextStep` seconds of game time (a zero delay still waits a frame), lets it
/// go and calls `OnStartStep1`. `EndStep` cancels a pending start, fades the background out
/// (unless `backgroundInvisible`), clears the overlay's highlighter actions and calls the callback.
/// The callback is kept after use, so every `EndStep` advances the tutorial: a step ends once a run.
class BaseTutorialStep : public engine::Component {
 public:
  using Action = std::function<void()>;

  /// Blocker state while the step is shown. Default true.
  bool blockUI = true;
  /// When true, the end of the step leaves the background as it is. Default false.
  bool backgroundInvisible = false;
  /// Seconds of game time before the step begins. Default 0.
  float _waitForStartNextStep = 0;
  /// All must hold, else the step is skipped.
  std::vector<engine::Handle<BaseTutorialCondition>> tutorialStepConditions;

  /// Called by the tutorial.
  void StartStep(Action responseToCompleteStep);
  /// Ends the step (by itself, the overlay's highlighter actions, a hook, an event or a failed condition).
  virtual void EndStep();
  /// The kind's start, after the delay. The base does the common start.
  virtual void OnStartStep1();
  /// Whether the step, once its delay is over, waits for a popup that the town put up by itself
  /// (a completed mission's claim) to close before it shows: the popup takes the taps meanwhile.
  /// The steps that deal with popups themselves answer false.
  virtual bool GivesWayToPopups() const { return true; }
  /// A popup that the town put up by itself holds the screen.
  static bool PopupHoldsTheScreen();
  /// True when the list is empty or every condition holds (asked in order, stopping at the first false).
  virtual bool IsTutorialStepConditionsPassed();

  /// Background on, faded to transparent.
  void SetBackground();
  /// Unless `backgroundInvisible`, fades the background out and switches it off.
  void HideBackground();
  /// Blocker := `blockUI`.
  void BlockUI();
  void BlockUI(bool state);
  /// The overlay singleton, or null.
  TutorialElementHandler* GetTutorialElementHandler() const;
  /// Whether the start delay is still pending.
  bool IsStartPending() const { return _startStepCO.IsRunning(); }

 protected:
  /// `SetBackground` then `BlockUI`.
  void CommonStart();
  /// Stops the pending start, if any.
  void StopStartRoutine();
  void OnDisable() override;

 private:
  engine::Routine StartRoutineBody();

  Action _responseToCompleteStep;
  engine::RoutineHandle _startStepCO;
};

/// Ends on a tap of the overlay's highlighter: the start registers `OnTap` as the highlighter-tap
/// action; a tap runs `OnTapAction` and ends the step.
class TapWithActionTutorialStep : public BaseTutorialStep {
 public:
  TutorialEvent OnTapAction;
  TutorialEvent OnStartStep;
  TutorialEvent OnEndStep;

  void OnStartStep1() override;
  void EndStep() override;
  virtual void OnTap();

 protected:
  /// The family start: common start, `OnStartStep`, highlighter tap := `OnTap`.
  void FamilyStart();
  /// The family end: actions cleared, `OnEndStep`, base end.
  void FamilyEnd();
};

}  // namespace game
