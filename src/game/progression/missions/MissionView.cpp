// The mission list screen.
#include "game/progression/missions/MissionView.h"

namespace game {

void MissionView::OnEnable() {
  // Missions may have changed while this view was disabled and not registered, so it draws once
  // before listening again.
  UpdateMissionUI({});
  if (auto* manager = MissionManager::Instance())
    manager->RegisterOnMissionsUpdated(this, &MissionView::UpdateMissionUI);
}

void MissionView::OnDisable() {
  if (auto* manager = MissionManager::Instance()) manager->RemoveOnMissionsUpdated(this, &MissionView::UpdateMissionUI);
}

void MissionView::UpdateMissionUI(const MissionManager::MissionList& /*baseMissionSO*/) {
  MissionManager* manager = MissionManager::Instance();
  // Leaving here keeps `currentMissions` and the completed message as they were at the last
  // redraw.
  if (!manager || missionUIItems.empty()) return;
  currentMissions = manager->ActiveMissions();
  // Walks the rows, not the missions: with 3 rows and 5 missions the last two stay in
  // `currentMissions` but get no row; with 2 missions the third row is hidden.
  for (std::size_t i = 0; i < missionUIItems.size(); ++i) {
    MissionUIItem* row = missionUIItems[i].Get();
    if (!row) continue;
    if (i < currentMissions.size()) {
      row->gameObject().SetActive(true);
      // Must be set before `UpdateUI`, which draws from it.
      row->currentMission = currentMissions[i];
      row->UpdateUI();
    } else {
      row->gameObject().SetActive(false);
    }
  }
  if (auto* message = _allMissionCompletedMsg.Get()) message->SetActive(currentMissions.empty());
}

MissionUIItem* MissionView::GetMissionUiItem(int index) const {
  if (index < 0 || index >= static_cast<int>(missionUIItems.size())) return nullptr;
  return missionUIItems[static_cast<std::size_t>(index)].Get();
}

}  // namespace game
