// A forced tutorial: its kind, start rules and ordered steps, run one step at a time.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include "game/progression/tutorials/TutorialTypes.h"
#include "game/progression/tutorials/TutorialsPlayerData.h"

namespace game {

class BaseTutorialCondition;
class BaseTutorialStep;

/// Registers itself with `TutorialManager` when it starts (waiting frame by frame for the manager)
/// and leaves the manager's list when disabled. Several tutorials of one kind share the one saved
/// entry of that kind. `IsRunning` is process-wide: set at every start, cleared by a normal end, a
/// skip or a forced stop, and left as it is by `MarkComplete` and by scene changes.
class Tutorial : public engine::Component {
 public:
  /// A forced tutorial runs its steps. Never saved.
  static inline bool IsRunning = false;

  // ---- set in the scene
  TutorialPlayType tutorialPlayType = TutorialPlayType::Auto;
  TutorialType _tutorialType = TutorialType::None;
  /// Kinds whose saved state must be `Completed` before this one may start.
  std::vector<TutorialType> _preCompleteTutorialTypes;
  TutorialPlayRepeatConditionType _tutorialPlayRepeatConditionType = TutorialPlayRepeatConditionType::SINGLE_TIME;
  /// The steps in run order; a step that is gone when its turn comes counts as ended.
  std::vector<engine::Handle<BaseTutorialStep>> _tutorialSteps;
  /// All must hold for the tutorial to start; an empty list holds.
  std::vector<engine::Handle<BaseTutorialCondition>> _extraTutorialConditions;

  TutorialType GetTutorialType() const { return _tutorialType; }
  TutorialPlayType GetTutorialPlayType() const { return tutorialPlayType; }
  /// The saved state of this kind; `NotComplete` before `LoadData`.
  TutorialState State() const;
  /// Writes the state into the shared entry and saves the whole record.
  void SetState(TutorialState state);

  /// Starts the run from the first step (see the start rules in the .cpp).
  void StartTutorial();
  /// The start rule: repeat rule, then the pre-complete kinds, then the extra conditions.
  bool CanStartTutorial();
  /// Jumps past the last step and completes the tutorial at once.
  void SkipTutorialSteps();
  /// Saves `Completed` and changes nothing else (the steps go on, `IsRunning` stays).
  void MarkComplete();
  /// When running: saves `Completed`, clears `IsRunning`, announces the completion and resets the
  /// overlay. The step that runs is not stopped.
  void ForceStopTutorial();
  /// Binds the saved entry of this kind, creating (and saving) it when the record has none.
  void LoadData();
  /// A run saved as `Running` by an earlier session (the game closed mid-tutorial) whose extra
  /// conditions no longer hold is saved `Completed`, quietly, so the tutorials that wait for this
  /// kind can start. A run of this session is left alone. Returns whether it retired the run.
  bool RetireIfLeftRunning();

  /// Index of the step that runs now (0 before the first start). Not saved.
  int LastRunningStep() const { return _lastRunningStep; }
  /// The shared saved entry, or null before `LoadData`.
  const std::shared_ptr<TutorialPlayerData>& PlayerData() const { return _tutorialPlayerData; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine RegisterWhenManagerExists();
  bool CheckForTutorialRepeatCondition() const;
  bool CheckForTutorialConditions() const;
  void StartNextStep();
  void ResponseToCompleteStep();

  std::shared_ptr<TutorialPlayerData> _tutorialPlayerData;
  int _lastRunningStep = 0;  // not saved
  /// Started in this session and not yet ended (the saved `Running` may come from an earlier one).
  bool _runsNow = false;
};

}  // namespace game
