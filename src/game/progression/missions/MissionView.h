// The mission list screen: one row per active mission, or a message when none is left.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include "game/interface/views/BaseView.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionUIItem.h"

namespace game {

/// Registered with the town's MainSceneUIManager; the heads-up missions button shows it. Listens to
/// the manager's OnMissionsUpdated while enabled.
class MissionView : public BaseView {
 public:
  /// Redraws the rows from the manager's active list (the argument is not used). Nothing without a
  /// manager or without rows.
  void UpdateMissionUI(const MissionManager::MissionList& baseMissionSO);
  /// The row at `index`, or nullptr outside the rows.
  MissionUIItem* GetMissionUiItem(int index) const;

  /// The editor-set rows, in order.
  std::vector<engine::Handle<MissionUIItem>> missionUIItems;
  /// Shown exactly when no mission is active.
  engine::Handle<engine::GameObject> _allMissionCompletedMsg;
  /// The manager's active list at the last redraw.
  MissionManager::MissionList currentMissions;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
