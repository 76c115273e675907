// The claim popup.
#include "game/progression/missions/MissionClaimView.h"

#include <algorithm>

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/interface/effects/VFXView.h"
#include "game/progression/missions/MissionManager.h"

namespace game {

void MissionClaimView::Init() {
  BaseView::Init();
  if (auto* manager = MissionManager::Instance())
    manager->RegisterOnMissionCompleted(this, &MissionClaimView::OnMissionCompleted);
}

void MissionClaimView::OnDestroy() {
  BaseView::OnDestroy();
  if (auto* manager = MissionManager::Instance())
    manager->RemoveOnMissionCompleted(this, &MissionClaimView::OnMissionCompleted);
}

void MissionClaimView::OnMissionCompleted(const std::shared_ptr<BaseMissionSO>& mission) {
  if (!mission) return;
  if (std::find(_completedMissions.begin(), _completedMissions.end(), mission) != _completedMissions.end()) return;
  _completedMissions.push_back(mission);
}

std::shared_ptr<BaseMissionSO> MissionClaimView::GetNextCompletedMission() {
  if (_completedMissions.empty()) return nullptr;
  auto mission = _completedMissions.front();
  _completedMissions.pop_front();
  return mission;
}

void MissionClaimView::CanViewMission(Action actionToCallOnAutoOpenComplete) {
  // A chain's action that has not run yet stays: an install completing while the chain's popup
  // is open asks with none, and dropping the chain's action would stall the chain for good.
  if (actionToCallOnAutoOpenComplete || !_actionPending)
    _actionToCallOnAutoOpenComplete = std::move(actionToCallOnAutoOpenComplete);
  _actionPending = static_cast<bool>(_actionToCallOnAutoOpenComplete);
  // Taking the next mission while one is on screen would drop the shown one unclaimed.
  if (_currentMission && IsActive()) return;
  if (!HasCompletedMissions()) return;
  if (IsActive()) {
    // Still sliding out: it opens again with the next mission once it is down.
    _showWhenHidden = true;
    return;
  }
  Show(GetNextCompletedMission());
}

void MissionClaimView::Show(std::shared_ptr<BaseMissionSO> mission) {
  _currentMission = std::move(mission);
  if (auto* item = missionUIItem.Get()) {
    item->currentMission = _currentMission;
    item->UpdateUI();
  }
  BaseView::Show({}, false);
}

void MissionClaimView::Hide() {
  _currentMission.reset();
  engine::Handle<MissionClaimView> self(this);
  // The stored action belongs to the hide: it runs once, when the hide starts, and not for a
  // request that comes while the popup is already closing.
  if (!BeginHide() || !self.Get()) return;
  if (!_actionPending) return;
  _actionPending = false;
  // A copy: the action may ask this popup again and replace the stored one.
  if (Action action = _actionToCallOnAutoOpenComplete) action();
}

void MissionClaimView::OnViewHideDone() {
  BaseView::OnViewHideDone();
  if (!_showWhenHidden) return;
  _showWhenHidden = false;
  if (HasCompletedMissions()) Show(GetNextCompletedMission());
}

void MissionClaimView::OnButtonClick_Claim() {
  // A popup that is sliding in or out takes no claim: a second tap on the last Claim would
  // otherwise ask for a second hide.
  if (!IsActive() || HideCalled()) return;
  std::shared_ptr<BaseMissionSO> mission = _currentMission;
  if (!mission) {
    Hide();
    return;
  }
  engine::Handle<MissionClaimView> self(this);
  mission->ClaimReward();
  if (auto* manager = MissionManager::Instance()) manager->OnMissionClaimed(mission.get());
  if (!self.Get()) return;

  // One flying icon whatever the amount; the balance already holds the reward.
  VFXView* effects = nullptr;
  if (auto* ui = MainSceneUIManager::Instance()) effects = ui->GetView<VFXView>();
  if (effects) {
    const glm::vec3 from = transform().position();
    CurrencyAnimation* fly = nullptr;
    if (mission->reward.currencyID == 2) fly = effects->Gem();
    else if (mission->reward.currencyID == 1) fly = effects->NoteAnimation();
    if (fly) fly->StartAnimation(from, 1);
  }

  if (HasCompletedMissions()) {
    Show(GetNextCompletedMission());
  } else {
    Hide();
  }
  if (!self.Get()) return;
  _onMissionClaim.Invoke();
}

}  // namespace game
