// The heads-up view's buttons and the parts the upgrade screen borrows.
#include "game/interface/views/MainView.h"

#include <vector>

#include "game/foundation/managers/MainSceneUIManager.h"
#include "game/interface/views/SettingsView.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/ResourceCommunityBuilding.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"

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

template <class Kind>
void MainView::TapEvery() {
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* tovren = loader ? loader->GetTovren() : nullptr;
  if (!tovren) return;
  // A tap may open screens that change the town; the handles keep a vanished slot harmless.
  const std::vector<engine::Handle<BuildingSlot>> slots = tovren->CityBuildingSlots();
  for (const auto& handle : slots) {
    BuildingSlot* slot = handle.Get();
    if (!slot) continue;
    if (auto* building = dynamic_cast<Kind*>(slot->CityBuilding())) building->OnTap_InteractWithBuilding();
  }
}

void MainView::OnAddMoreElectricityButton() { TapEvery<ElectricityGeneratorCommunityBuilding>(); }
void MainView::OnAddMoreWaterButton() { TapEvery<WaterReservoirCommunityBuilding>(); }
void MainView::OnAddMoreLandDeedsButton() { TapEvery<LandDeedCommunityBuilding>(); }

}  // namespace game
