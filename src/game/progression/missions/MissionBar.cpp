// The heads-up mission bar.
#include "game/progression/missions/MissionBar.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/progression/missions/BuildBuildingMissionSO.h"
#include "game/progression/missions/MissionClaimView.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionUIItem.h"
#include "game/town/screens/BuildingsUpgradeView.h"

namespace game {
namespace {

// Keeps the bar on the manager's first active mission, held in currentMission. A claim makes it
// pick the front mission again, and a completion refreshes the sign. The progress listener sits on
// the mission itself, so it has to move whenever currentMission does. The go button closes the
// upgrade screen, asks the manager to redirect, or does both.
MissionClaimView* ClaimView() {
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  return ui ? ui->GetView<MissionClaimView>() : nullptr;
}

}  // namespace

void MissionBar::OnEnable() {
  MissionManager* manager = MissionManager::Instance();
  if (!manager) return;
  if (auto* claim = ClaimView()) claim->RegisterOnMissionClaim(this, &MissionBar::UpdateMissionDisplay);
  // The refresh can switch this object off, so the bar and the manager are both checked again
  // before the second registration.
  engine::Handle<MissionBar> self(this);
  UpdateMissionDisplay();
  if (!self.Get() || !MissionManager::Instance()) return;
  manager->RegisterOnMissionCompleted(this, &MissionBar::SetCompletedSign);
}

void MissionBar::OnDisable() {
  MissionManager* manager = MissionManager::Instance();
  if (!manager) return;
  if (auto* claim = ClaimView()) claim->RemoveOnMissionClaim(this, &MissionBar::UpdateMissionDisplay);
  manager->RemoveOnMissionCompleted(this, &MissionBar::SetCompletedSign);
}

void MissionBar::UpdateMissionDisplay() {
  MissionManager* manager = MissionManager::Instance();
  if (!manager || manager->ActiveMissions().empty()) {
    gameObject().SetActive(false);
    return;
  }
  // Missions outlive the scene, so a listener left on the old one would keep reporting progress
  // the bar no longer shows.
  if (currentMission) currentMission->RemoveOnProgressUpdated(this, &MissionBar::OnProgressUpdated);
  currentMission = manager->ActiveMissions().front();
  if (auto* text = missionNameText.Get()) text->SetText(currentMission->missionName);
  if (auto* icon = missionIconImage.Get()) icon->SetSprite(MissionIconSprite(currentMission->missionIcon));
  currentMission->RegisterOnProgressUpdated(this, &MissionBar::OnProgressUpdated);
  SetMissionProgressText();
  SetCompletedSign(currentMission);
}

void MissionBar::SetMissionProgressText() {
  if (!currentMission) return;
  if (auto* text = missionProgressText.Get()) text->SetText(currentMission->GetProgressText());
}

// The argument is ignored: the sign follows the displayed mission, so another mission's completion
// does not light it.
void MissionBar::SetCompletedSign(const std::shared_ptr<BaseMissionSO>& /*mission*/) {
  if (auto* sign = _completedSign.Get()) sign->SetActive(currentMission && currentMission->IsCompleted());
}

void MissionBar::OnMissionsUpdated() { UpdateMissionDisplay(); }

void MissionBar::OnGoButtonClicked() {
  // This copy keeps the mission alive to the end of the click, even if hiding a screen replaces
  // currentMission.
  std::shared_ptr<BaseMissionSO> mission = currentMission;
  MissionManager* manager = MissionManager::Instance();
  if (!mission || !manager) return;
  MainSceneUIManager* ui = MainSceneUIManager::Instance();
  BuildingsUpgradeView* upgrade = ui ? ui->GetView<BuildingsUpgradeView>() : nullptr;
  const bool upgradeOpen = upgrade && upgrade->IsActive() && upgrade->CanHide();
  // For a completed mission the first click only closes the upgrade screen; with that screen
  // closed, a click redirects.
  if (mission->IsCompleted() && upgradeOpen) {
    upgrade->Hide();
    return;
  }
  // An unfinished building mission closes the screen and still redirects; other unfinished kinds
  // redirect with it left open.
  if (!mission->IsCompleted() && mission->GetMissionType() == MissionType::BuildBuilding && upgradeOpen)
    upgrade->Hide();
  if (MissionManager* still = MissionManager::Instance()) still->RedirectToView(mission.get());
}

}  // namespace game
