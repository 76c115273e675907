// The heads-up view's buttons and the parts the upgrade screen borrows.
#include "game/interface/views/MainView.h"

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/interface/views/SettingsView.h"

namespace game {

void MainView::SetCoalTopBar(bool isActive) {
  if (auto* coal = _coalTopBar.Get()) coal->SetActive(isActive);
}

void MainView::SetMissionBarParent(engine::Transform& parent) {
  // The bar takes its place in the holder (its local position), not its old place on the screen.
  if (auto* bar = _missionBar.Get()) bar->SetParent(&parent, false);
}

void MainView::SetMissionBarDefault() {
  auto* bar = _missionBar.Get();
  auto* home = _defaultMissionTransfrom.Get();
  if (bar && home) bar->SetParent(home, false);
}

void MainView::OnButtonClick_Settings() {
  if (auto* ui = MainSceneUIManager::Instance())
    if (auto* settings = ui->GetView<SettingsView>()) settings->Show({}, false);
}

void MainView::OnButtonClick_Mission() {
  if (!missionViewType) return;
  if (auto* ui = MainSceneUIManager::Instance()) ui->ShowView(*missionViewType);
}

void MainView::OnAddMoreElectricityButton() {
  TownServices::Get()->TapEveryResourceBuilding(ResourceBuildingKind::Electricity);
}
void MainView::OnAddMoreWaterButton() { TownServices::Get()->TapEveryResourceBuilding(ResourceBuildingKind::Water); }
void MainView::OnAddMoreLandDeedsButton() {
  TownServices::Get()->TapEveryResourceBuilding(ResourceBuildingKind::LandDeeds);
}

}  // namespace game
