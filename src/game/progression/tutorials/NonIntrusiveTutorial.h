// Hint tutorials: short, unsaved guides that a town screen starts when the player runs short.
// Holds: NonIntrusiveTutorial, NonIntrusiveTutorialStep, SimpleTapNITutorialStep,
// BuildBuildingMissingResourceGoNITutorialStep, WaitForPanelToOpenNITutorialStep.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include "game/progression/tutorials/TutorialEvent.h"
#include "game/progression/tutorials/TutorialTypes.h"

namespace engine {
class Transform;
}

namespace game {

class BaseNonIntrusiveTutorialTrigger;
class BaseTutorialCondition;
class BaseView;
class NonIntrusiveTutorialStep;
class TutorialElementHandler;

/// Registers with `TutorialManager` when it starts (waiting for the manager) and leaves when
/// disabled. At most one hint tutorial runs (`IsRunning`), and none while a forced one runs; a hint
/// may run again each time its trigger holds. Nothing is saved.
class NonIntrusiveTutorial : public engine::Component {
 public:
  /// A hint tutorial runs. Never saved.
  static inline bool IsRunning = false;

  TutorialState State = TutorialState::NotComplete;
  // ---- set in the scene
  NonIntrusiveTutorialType _tutorialType = NonIntrusiveTutorialType::None;
  std::vector<engine::Handle<NonIntrusiveTutorialStep>> _tutorialSteps;
  std::vector<engine::Handle<BaseTutorialCondition>> _extraTutorialConditions;
  /// Required: decides whether the shortage is present.
  engine::Handle<BaseNonIntrusiveTutorialTrigger> _nonIntrusiveTutorialTrigger;

  NonIntrusiveTutorialType TutorialType() const { return _tutorialType; }
  /// No extra condition fails, then the trigger's answer (false without a trigger).
  bool CanStartTutorial();
  /// Runs the steps from the first.
  void StartTutorial();
  void StartNonIntrusiveTutorialTrigger();
  /// The answers given to each step.
  void ResponseToCompleteStep();
  void AbortTutorial();
  /// Ends a running hint tutorial from outside (the running step is not stopped).
  void ForceStopTutorial();
  /// `State` := `NotComplete`.
  void LoadData() { State = TutorialState::NotComplete; }
  int LastRunningStep() const { return _lastRunningStep; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine RegisterWhenManagerExists();
  void StartNextStep();
  int _lastRunningStep = 0;
};

/// Base of the hint steps: waits `_waitForStartNextStep` seconds of game time, then `OnStartStep1`.
class NonIntrusiveTutorialStep : public engine::Component {
 public:
  using Action = std::function<void()>;
  float _waitForStartNextStep = 0;

  void StartStep(Action onComplete, Action onAbort);
  /// Cancels a pending start, clears the overlay's highlighter actions, answers "complete".
  virtual void EndStep();
  virtual void OnStartStep1() {}
  /// As `EndStep`, answering "abort".
  virtual void AbortTutorial();
  /// Background on (faded to `alpha`, or transparent when off) — for the steps' events.
  void SetBackground(bool on, float alpha);
  void BlockUI(bool state);
  void CheckForDataSave() {}
  TutorialElementHandler* GetTutorialElementHandler() const;

  /// Waits a frame, then runs `action` on the first frame the primary pointer goes down.
  engine::Routine WaitForTapDownAndCall(Action action);
  /// The same for the pointer's release.
  engine::Routine WaitForTapUpAndCall(Action action);

 protected:
  void StopStart();
  /// Starts the tap wait that ends this step; an end or an abort stops it, so a later tap cannot
  /// answer for a run that is over.
  void WaitForTapDownThenEnd();
  engine::RoutineHandle tapWait_;

 private:
  engine::Routine StartBody();
  Action _responseToCompleteStep;
  Action _responseToAbortTutorial;
  engine::RoutineHandle _startStepCO;
};

/// Runs `startAction`, then ends on the next tap down.
class SimpleTapNITutorialStep : public NonIntrusiveTutorialStep {
 public:
  TutorialEvent startAction;
  TutorialEvent endAction;
  void OnStartStep1() override;
  void EndStep() override;
};

/// Moves `resourceMissingTransform` onto the Go button of the build card's first short row, runs
/// `startAction`, then ends on the next tap down.
class BuildBuildingMissingResourceGoNITutorialStep : public NonIntrusiveTutorialStep {
 public:
  TutorialEvent startAction;
  TutorialEvent endAction;
  engine::Handle<engine::Transform> resourceMissingTransform;
  void OnStartStep1() override;
  void EndStep() override;
};

/// Ends once `targetView` is open and its show has completed (checked at once, then every frame).
class WaitForPanelToOpenNITutorialStep : public NonIntrusiveTutorialStep {
 public:
  engine::Handle<BaseView> targetView;
  void OnStartStep1() override;

 private:
  engine::Routine Watch();
};

}  // namespace game
