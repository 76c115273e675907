// One mission row.
#include "game/progression/missions/MissionUIItem.h"

#include <string>

#include "engine/render/SpriteGenerator.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/missions/MissionView.h"

namespace game {
namespace {

// Visibility and interactability are switched together, so a hidden button is also not clickable.
// A button that is not set or no longer exists is skipped.
void ShowButton(const engine::Handle<engine::ui::Button>& button, bool shown) {
  if (engine::ui::Button* b = button.Get()) {
    b->gameObject().SetActive(shown);
    b->SetInteractable(shown);
  }
}

}  // namespace

std::shared_ptr<const engine::Sprite> MissionIconSprite(const std::string& name) {
  if (name.empty()) return nullptr;
  return engine::SpriteGenerator::Get(name);
}

// Passing null leaves the row showing its earlier content, because UpdateUI returns before
// touching any widget.
void MissionUIItem::SetMission(std::shared_ptr<BaseMissionSO> mission) {
  currentMission = std::move(mission);
  UpdateUI();
}

void MissionUIItem::UpdateUI() {
  BaseMissionSO* mission = currentMission.get();
  if (!mission) return;
  if (auto* text = missionNameText.Get()) text->SetText(mission->missionName);
  if (auto* icon = missionIcon.Get()) {
    icon->SetSprite(MissionIconSprite(mission->missionIcon));
    const MissionType type = mission->GetMissionType();
    const bool collects = type == MissionType::CollectResource || type == MissionType::CollectCurrency;
    icon->SetColor(collects ? engine::Color(1, 1, 1, 1) : blueIconColor);
  }
  // The flags give three looks: a running mission shows Go, a completed unclaimed one shows Claim
  // and the completed icon, and a claimed one shows the icon alone.
  ShowButton(claimButton, mission->IsCompleted() && !mission->IsClaimed());
  ShowButton(goButton, !mission->IsCompleted());
  if (auto* done = completedIcon.Get()) done->SetActive(mission->IsCompleted());
  if (auto* reward = rewardUIImageTextView.Get())
    reward->SetView(mission->reward.GetRewardImageSprite(), std::to_string(mission->reward.GetAmount()));
  if (auto* bar = _progressBar.Get()) bar->Fill(mission->Progress());
  if (auto* text = _progressText.Get()) text->SetText(mission->GetProgressText());
}

// The local copy keeps the mission alive even if `currentMission` changes during the calls. The
// guard makes a second click after a claim do nothing. ClaimReward must run before
// OnMissionClaimed, which saves, so that the record is written after the claim. `self` is tested
// last because those calls may remove this row.
void MissionUIItem::OnClaimButtonClicked() {
  std::shared_ptr<BaseMissionSO> mission = currentMission;
  if (!mission || !mission->IsCompleted() || mission->IsClaimed()) return;
  engine::Handle<MissionUIItem> self(this);
  mission->ClaimReward();
  if (auto* manager = MissionManager::Instance()) manager->OnMissionClaimed(mission.get());
  if (self.Get()) UpdateUI();
}

// The mission list is hidden first, so it does not cover the screen that RedirectToView opens. It
// is hidden even when the row has no mission or a completed one.
void MissionUIItem::OnGoButtonClicked() {
  if (auto* ui = MainSceneUIManager::Instance()) ui->HideView<MissionView>();
  std::shared_ptr<BaseMissionSO> mission = currentMission;
  if (!mission || mission->IsCompleted()) return;
  if (auto* manager = MissionManager::Instance()) manager->RedirectToView(mission.get());
}

}  // namespace game
