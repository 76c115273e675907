// The step kinds of forced tutorials.
// Holds: PerformActionTutorialStep, MarkTutorialComleteStep, ShowBuildingSlotTutorialStep,
// TapAnywhereTutotialStep, TapDownTutotialStep, TapOnBuildingSlotTutorialStep,
// TapOnBuildingTaskTutorialStep, TapOnBuildingUpgradeTutorialStep,
// TapOnBuildingProgressFreeButtonTutorialStep, ShowBuildingInstallRequirementTutorialStep,
// TapGoBuildingInstallRequirementTutorialStep, RootMiniGameJoystickTutotialStep,
// RootMiniGameLoopTutotialStep, WaitForLevelToCompleteTutorialStep,
// WaitForTaskCompletionTutorialStep, WaitForPopupOpenStep, WaitForPopupCloseStep,
// WaterCollectAfterMissionsTutorialStep, ForceEndTutorialStep.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/event/Event.h"
#include "engine/ui/Canvas.h"

#include "game/progression/tutorials/BaseTutorialStep.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BaseMissionSO;
class BaseView;
class InstallProgressUI;
class SingleRequirementUIView;
class Tutorial;

/// Its start runs `OnStartStep` and `OnTapAction` after the common start, then ends at once.
class PerformActionTutorialStep : public TapWithActionTutorialStep {
 public:
  void OnStartStep1() override;
  void EndStep() override;
};

/// Saves its target tutorial as completed, then ends at once.
class MarkTutorialComleteStep : public BaseTutorialStep {
 public:
  engine::Handle<Tutorial> targetTutorial;
  void OnStartStep1() override;
};

/// Moves the town camera to look at a slot (down, 20, zoom 50), then ends at once.
class ShowBuildingSlotTutorialStep : public BaseTutorialStep {
 public:
  int buildingSlotId = 0;
  void OnStartStep1() override;
};

/// Shows the full-screen highlighter and ends on a full tap of it.
class TapAnywhereTutotialStep : public TapWithActionTutorialStep {
 public:
  void OnStartStep1() override;
  void EndStep() override;

 protected:
  void ShowFullScreenHighlighter();
  void HideFullScreenHighlighter();
};

/// As `TapAnywhereTutotialStep`, but ends on the press itself.
class TapDownTutotialStep : public TapAnywhereTutotialStep {
 public:
  void OnStartStep1() override;
};

/// Points at a slot and, on the highlighter's tap, presses the slot.
class TapOnBuildingSlotTutorialStep : public TapWithActionTutorialStep {
 public:
  int buildingSlotId = 0;
  /// Pointer anchor moved onto the slot's building parent (for the hand and the highlighter).
  engine::Handle<engine::Transform> buildingTargetTransform;
  /// Press the slot on the step's first frame.
  bool immidiateTap = false;
  void OnStartStep1() override;
  void OnTap() override;
};

/// Points at the Go button of the mission screen's first row and, on the tap, presses it.
class TapOnBuildingTaskTutorialStep : public TapWithActionTutorialStep {
 public:
  engine::Handle<engine::Transform> buildingTaskTargetTransform;
  void OnStartStep1() override;
  void OnTap() override;
};

/// Points at the upgrade screen's tile of a track and, on the tap, selects that track.
class TapOnBuildingUpgradeTutorialStep : public TapWithActionTutorialStep {
 public:
  /// `componentId` of the track.
  int buildingUpgradeId = 0;
  engine::Handle<engine::Transform> buildingUpgradeTargetTransform;
  void OnStartStep1() override;
  void OnTap() override;
};

/// Points at a construction's skip button and, on the tap, skips it; ends by itself when the
/// construction view goes away (or was never there).
class TapOnBuildingProgressFreeButtonTutorialStep : public TapWithActionTutorialStep {
 public:
  int buildingSlotId = 0;
  /// Pointer anchor moved onto the construction view's skip button when the step starts.
  engine::Handle<engine::Transform> installButtonTargetTransform;
  engine::Handle<InstallProgressUI> installView;  // runtime
  void OnStartStep1() override;
  void OnTap() override;
  void EndStep() override;

 private:
  engine::Routine WatchInstallView();
  engine::RoutineHandle watch_;
};

/// Lifts the build card's requirement row of an item above the dim ("Super UI") and ends on a
/// highlighter tap.
class ShowBuildingInstallRequirementTutorialStep : public TapWithActionTutorialStep {
 public:
  /// Inventory item id of the row.
  int buildingResourceRequirementType = 0;
  engine::Handle<SingleRequirementUIView> singleRequirementUIView;  // runtime
  void OnStartStep1() override;
  void EndStep() override;

 protected:
  void LiftRow(const char* sortingLayer, int order);
  void DropRow();
  engine::Handle<engine::ui::Canvas> addedCanvas_;
};

/// Lifts the row above the overlay, points at its Go button and presses it when the step ends.
class TapGoBuildingInstallRequirementTutorialStep : public ShowBuildingInstallRequirementTutorialStep {
 public:
  engine::Handle<engine::Transform> targetTransform;
  void OnStartStep1() override;
  void EndStep() override;
};

/// Starts the current mini-game paused and ends when the player presses the joystick.
class RootMiniGameJoystickTutotialStep : public TapWithActionTutorialStep {
 public:
  void OnStartStep1() override;
  void EndStep() override;

 private:
  engine::Subscription hook_;
  engine::Handle<engine::Component> joystick_;
};

/// The water-root game's try-again loop: lets the player play until a run ends with at least
/// `requiredWaterCount` water owned, showing the retry line after each short run.
class RootMiniGameLoopTutotialStep : public TapWithActionTutorialStep {
 public:
  static constexpr const char* kRetryFormat =
      "You still need a bit more water ({0}) to build the restaurant. Let\u2019s go!";
  float requiredWaterCount = 0;
  bool isGameOver = false;  // runtime
  void OnStartStep1() override;
  void EndStep() override;
  void RootMiniGameOver() { isGameOver = true; }
  void HideRetryTutorialView();

 private:
  engine::Routine Watch();
  void ShowRetryTutorialView();
  engine::RoutineHandle watch_;
  engine::Subscription gameOver_;
};

/// Ends when the gameplay state reaches `LEVEL_OVER`.
class WaitForLevelToCompleteTutorialStep : public TapWithActionTutorialStep {
 public:
  void OnStartStep1() override;
  void EndStep() override;

 private:
  engine::Routine Watch();
  engine::RoutineHandle watch_;
};

/// Ends when its mission is both completed and claimed.
class WaitForTaskCompletionTutorialStep : public TapWithActionTutorialStep {
 public:
  std::shared_ptr<BaseMissionSO> targetMissionDataSO;
  void OnStartStep1() override;
  void EndStep() override;

 private:
  engine::Routine Watch();
  engine::RoutineHandle watch_;
};

/// Ends once its view is open and its show has completed (checked every 0.1 s).
class WaitForPopupOpenStep : public BaseTutorialStep {
 public:
  bool GivesWayToPopups() const override { return false; }
  engine::Handle<BaseView> popUpToView;
  void OnStartStep1() override;
  void EndStep() override;

 private:
  engine::Routine Watch();
  engine::RoutineHandle watch_;
};

/// Ends once none of its listed objects is open (checked every 0.1 s); while one is, the
/// background is faded away.
class WaitForPopupCloseStep : public BaseTutorialStep {
 public:
  bool GivesWayToPopups() const override { return false; }
  TutorialEvent _addPopUps;
  std::vector<engine::Handle<engine::GameObject>> _popUps;
  void OnStartStep1() override;
  void EndStep() override;

 private:
  engine::Routine Watch();
  engine::RoutineHandle watch_;
};

/// Skips the rest of its tutorial when the water is already there (or the mission is done);
/// otherwise waits for a tap anywhere.
class WaterCollectAfterMissionsTutorialStep : public TapAnywhereTutotialStep {
 public:
  engine::Handle<Tutorial> targetTutorial;
  std::shared_ptr<BaseMissionSO> targetMissionDataSO;
  float requiredWaterCount = 0;
  void OnStartStep1() override;
};

/// Not a step: watches an object and runs `_onForceEndTutorial` once it is no longer active.
class ForceEndTutorialStep : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _button;
  /// Seconds between checks. Default 1.
  float _checkInterval = 1;
  TutorialEvent _onForceEndTutorial;
  void SetObject(engine::Transform* target);
  void StartIntervalCo();
  void StopIntervalCo();

 private:
  engine::Routine Watch();
  engine::RoutineHandle watch_;
};

/// Water (item 2) the inventory holds, as a float; 0 without an inventory.
float TutorialWaterAmount();

}  // namespace game
