// The heads-up mission bar: the first active mission, its progress and a Go button.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/progression/missions/BaseMissionSO.h"

namespace game {

/// Shows whatever mission was first in the active list at its last refresh, which comes with each
/// claim made in the claim popup and each time the bar is enabled; a mission retired meanwhile
/// stays shown with its completed sign. Works the same under the heads-up view and under the
/// upgrade screen that borrows it. Every display field may be left empty.
class MissionBar : public engine::Component {
 public:
  /// Shows active mission 0, or deactivates the bar's object when none is active.
  void UpdateMissionDisplay();
  /// Progress text := the current mission's text.
  void SetMissionProgressText();
  /// The completed sign shows exactly when the current mission is completed (argument unused).
  void SetCompletedSign(const std::shared_ptr<BaseMissionSO>& mission);
  /// UpdateMissionDisplay.
  void OnMissionsUpdated();
  /// Closes the upgrade screen for a completed mission; otherwise goes where the mission advances.
  void OnGoButtonClicked();

  engine::Handle<engine::ui::Text> missionNameText;
  engine::Handle<engine::ui::Text> missionProgressText;
  engine::Handle<engine::ui::Image> missionIconImage;
  engine::Handle<engine::GameObject> _completedSign;
  std::shared_ptr<BaseMissionSO> currentMission;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnProgressUpdated() { SetMissionProgressText(); }
};

}  // namespace game
