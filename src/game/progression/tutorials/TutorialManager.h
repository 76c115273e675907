// The tutorials' manager: registered tutorials, which one starts, the saved record, completions.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/event/Event.h"

#include "game/foundation/managers/Manager.h"
#include "game/progression/tutorials/TutorialTypes.h"
#include "game/progression/tutorials/TutorialsPlayerData.h"

namespace game {

class NonIntrusiveTutorial;
class Tutorial;

/// One per scene that has tutorials. Reads `canPlayTutorial` from the development profile and the
/// record "TutorialPlayerData" when created (an absent or damaged record reads empty and is not
/// written until a tutorial registers or changes state). Every completion, normal or forced, makes
/// it look for the next due tutorial at once.
class TutorialManager : public SerializedManager<TutorialManager> {
 public:
  /// Whether `CheckForTutorialsToStart` may start tutorials. Default true; replaced on creation by
  /// the development profile's `canShowTutorials`.
  bool canPlayTutorial = true;

  /// Raised with the kind of every completed or force-stopped forced tutorial.
  static inline engine::Event<TutorialType> onTutorialComplete;
  /// Raised when a hint tutorial ends normally or is force-stopped; nothing listens in the game.
  static inline engine::Event<NonIntrusiveTutorialType> onNonIntrusiveTutorialComplete;
  /// Raised when a hint tutorial is aborted; nothing listens in the game.
  static inline engine::Event<NonIntrusiveTutorialType> onNonIntrusiveTutorialAbort;

  // ---- starting
  /// Starts the first registered `Auto` tutorial that can start (at most one), when tutorials are on.
  void CheckForTutorialsToStart();
  /// Unless a tutorial of either kind runs, starts the first registered tutorial of `type` when it
  /// can start; ignores `canPlayTutorial` and the play type.
  void ActiveTutorial(TutorialType type);
  /// The same gate for hint tutorials (the town screens call it).
  void ActiveNITutorial(NonIntrusiveTutorialType type);
  /// For every registered hint tutorial that can start, starts its trigger check.
  void StartNonIntrusiveTutorials();

  // ---- registration
  /// Appends once, then always binds the tutorial's saved entry (`LoadData`).
  void AddTutorialToList(Tutorial& tutorial);
  void AddTutorialToList(NonIntrusiveTutorial& tutorial);
  void RemoveTutorialFromList(Tutorial& tutorial);
  void RemoveTutorialFromList(NonIntrusiveTutorial& tutorial);
  /// First registered tutorial of the kind, or null.
  Tutorial* GetTutorial(TutorialType type) const;
  NonIntrusiveTutorial* GetNonIntrusiveTutorial(NonIntrusiveTutorialType type) const;
  /// Registered tutorials in registration order (entries may read empty once destroyed).
  const std::vector<engine::Handle<Tutorial>>& Tutorials() const { return _tutorials; }

  // ---- saved record
  /// First saved entry of the kind, or null.
  std::shared_ptr<TutorialPlayerData> GetTutorialPlayerData(TutorialType type) const;
  /// Appends the entry and saves the record.
  void SetTutorialPlayerData(std::shared_ptr<TutorialPlayerData> data);
  /// Writes the whole record.
  void SaveData();
  const TutorialsPlayerData& PlayerData() const { return _tutorialsPlayerData; }

  // ---- queries over the saved record (first entry of a kind counts)
  bool IsTutorialCompleted(TutorialType type) const;
  /// `NotComplete` when the kind has no entry.
  TutorialState GetTutorialState(TutorialType type) const;
  /// Kind of the first entry in `state`, `None` when there is none.
  TutorialType GetTutorialType(TutorialState state) const;
  bool IsAnyTutorialActive() const;
  bool IsTutorialActive(TutorialType type) const;
  /// False when no tutorial of the kind is registered, else its `CanStartTutorial()`.
  bool CanStartTutorial(TutorialType type) const;

  static void RaiseOnTutorialComplete(TutorialType type);
  static void RaiseOnNonIntrusiveTutorialComplete(NonIntrusiveTutorialType type);
  static void RaiseOnNonIntrusiveTutorialAbort(NonIntrusiveTutorialType type);

 protected:
  void OnManagerAwake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTutorialCompleted(TutorialType type);
  engine::Routine CheckNextFrame();
  void StartTutorial(TutorialType type);
  void StartNITutorial(NonIntrusiveTutorialType type);

  std::vector<engine::Handle<Tutorial>> _tutorials;
  std::vector<engine::Handle<NonIntrusiveTutorial>> _nonIntrusiveTutorials;
  TutorialsPlayerData _tutorialsPlayerData;
  /// Checks on the stack, and whether a check waits for the next frame.
  int _checkDepth = 0;
  bool _checkPending = false;
};

}  // namespace game
