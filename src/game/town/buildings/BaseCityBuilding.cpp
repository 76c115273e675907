/*
 * Binds a building to its slot and data, then drives its components, upgrade meshes, visible look
 * and world view from that binding. Initialisation can run more than once for the same building,
 * so its steps replace or keep what an earlier run left behind. The upgrade sign is worked out
 * again from the slot's saved levels after initialisation, after an upgrade in the town and after
 * a change of a watched currency. Slot, view and parts are reached through handles that are tested
 * before use.
 */
#include "game/town/buildings/BaseCityBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshObstacle.h"

#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/DataManager.h"
#include "game/town/agents/TownNavigation.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/BuildingUpgradeMeshHandler.h"
#include "game/town/buildings/TownFocus.h"
#include "game/town/buildings/TownScreenServices.h"
#include "game/town/model/TovrenManager.h"

namespace game {

BuildingSlot* BaseCityBuilding::GetBuildingSlot() const { return _buildingSlot.Get(); }

namespace {
// Coins, gems and population: a change of any of them can make an upgrade affordable.
constexpr int kArrowCurrencies[] = {1, 2, 3};
}  // namespace

// The handlers registered here must match the ones OnDisable removes, over the same currency ids.
void BaseCityBuilding::OnEnable() {
  TovrenManager::onBuildingUpgraded.Add(this, &BaseCityBuilding::OnBuildingUpgraded);
  if (DataManager* data = DataManager::Instance())
    for (int id : kArrowCurrencies)
      if (Currency* currency = data->GetCurrency(id))
        currency->RegisterOnCurrencyChangeEvent(this, &BaseCityBuilding::OnCurrencyChanged);
}

void BaseCityBuilding::OnDisable() {
  TovrenManager::onBuildingUpgraded.Remove(this, &BaseCityBuilding::OnBuildingUpgraded);
  if (DataManager* data = DataManager::Instance())
    for (int id : kArrowCurrencies)
      if (Currency* currency = data->GetCurrency(id))
        currency->RemoveOnCurrencyChangeEvent(this, &BaseCityBuilding::OnCurrencyChanged);
}

// The slot passed in is ignored: an upgrade elsewhere also leads to a new check of this building's
// own tracks.
void BaseCityBuilding::OnBuildingUpgraded(BuildingSlot*) { CheckAndUpdateUpgradeArrow(); }

void BaseCityBuilding::OnCurrencyChanged(float) { CheckAndUpdateUpgradeArrow(); }

// Returned by value, so callers hold their own result and can't alter the slot's record through
// it.
BaseCityBuildingDataSO::SavedLevels BaseCityBuilding::SavedLevels() const {
  BuildingSlot* slot = _buildingSlot.Get();
  const auto record = slot ? slot->GetTovrenBuildingSlotPlayerData() : std::nullopt;
  return record ? record->buildingFacilityUpgradesData : BaseCityBuildingDataSO::SavedLevels{};
}

void BaseCityBuilding::InitializeCityMapBuilding(BuildingSlot& buildingSlot,
                                                 std::shared_ptr<const BaseCityBuildingDataSO> baseCityBuildingDataSO) {
  // Slot and data are bound before the loops because components ask this building for them during
  // their own set-up, for example through CanInitComponent.
  _buildingSlot = engine::Handle<BuildingSlot>(&buildingSlot);
  _baseCityBuildingDataSO = std::move(baseCityBuildingDataSO);
  // By index: a component's set-up may re-initialise this building (a construction that ended
  // while the game was closed completes here), which walks the same lists again.
  for (std::size_t i = 0; i < _baseCityMapBuildingComponents.size(); ++i)
    if (BaseCityBuildingComponent* component = _baseCityMapBuildingComponents[i].Get()) component->InitComponent(*this);
  for (std::size_t i = 0; i < _baseCityMapBuildingUpgradeMeshComponents.size(); ++i)
    if (BuildingUpgradeMeshHandler* mesh = _baseCityMapBuildingUpgradeMeshComponents[i].Get())
      mesh->InitBuildingUpgradeMeshHandler(*this);
  // Read after the component loops, since a component may just have ended the construction. An
  // earlier reading would put the construction look back over a finished building.
  const bool installed = buildingSlot.IsInstalled();
  if (engine::GameObject* main = MainBuilding.Get()) main->SetActive(installed);
  if (engine::GameObject* construction = ConstructionBuilding.Get()) construction->SetActive(!installed);
  // A building whose parts are obstacles changes where townspeople can walk.
  if (gameObject().GetComponentInChildren<engine::NavMeshObstacle>(true)) TownNavigation::Invalidate();
  InitializeBuildingUI();
  CheckAndUpdateUpgradeArrow();
}

// The handle is replaced even when the pool gives no view, so a later initialisation finds it
// empty and tries again. The view is bound to the building before it is shown.
void BaseCityBuilding::TakeView(BuildingViewKind kind) {
  BaseBuildingUI* view = TovrenUIManager::GetWorldView(kind, transform().position(), true);
  _baseBuildingUI = engine::Handle<BaseBuildingUI>(view);
  if (!view) return;
  view->InitializeBuildingUI(*this);
  view->ShowView();
}

void BaseCityBuilding::InitializeInstallDependentUI(BuildingViewKind installedKind) {
  BuildingSlot* slot = _buildingSlot.Get();
  const bool installed = slot && slot->IsInstalled();
  // The held view is wrong in two cases: a progress view on an installed slot (true == true) or a
  // finished-building view on one still under construction (false == false). Only the handle is
  // cleared here.
  if (BaseBuildingUI* view = _baseBuildingUI.Get(); view && view->IsInstallProgressView() == installed)
    _baseBuildingUI = {};  // the construction pop-up hides itself when the construction ends
  // A view of the right kind is kept as it is, so initialising again doesn't take a second one
  // from the pool.
  if (!_baseBuildingUI.Get()) TakeView(installed ? installedKind : BuildingViewKind::InstallProgress);
}

void BaseCityBuilding::InitializePlainUI(BuildingViewKind kind) {
  if (!_baseBuildingUI.Get()) TakeView(kind);
}

void BaseCityBuilding::CheckAndUpdateUpgradeArrow() {
  BaseBuildingUI* view = _baseBuildingUI.Get();
  // Without a view or upgrade data the sign is left untouched rather than switched off.
  if (!view || !_baseCityBuildingDataSO || !_baseCityBuildingDataSO->buildingUpgradesDataSO) return;
  view->SetUpgradeAvailable(CheckForUpgradableComponents());
}

// Stops at the first track that can be bought, so the answer doesn't tell which track it was or
// how many there are.
bool BaseCityBuilding::CheckForUpgradableComponents() const {
  BuildingSlot* slot = _buildingSlot.Get();
  const auto record = slot ? slot->GetTovrenBuildingSlotPlayerData() : std::nullopt;
  if (!record || !_baseCityBuildingDataSO) return false;
  const auto& tracks = _baseCityBuildingDataSO->GetUpgradeTracks();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // An empty track is skipped but still uses up its index, because the saved levels are looked
    // up by track position.
    if (!tracks[i]) continue;
    const int level = record->GetBuildingUpgradeLevelOfFacilityIndex(static_cast<int>(i));
    const BaseBuildingUpgradeLevelInfo* current = tracks[i]->GetUpgradeDataOfLevel(level, true);
    const BaseBuildingUpgradeLevelInfo* next = tracks[i]->GetUpgradeDataOfLevel(level + 1, true);
    if (!next || !next->CanUpgrade()) continue;
    // On the last level both lookups can give the same entry. With a top level of 3, asking for 3
    // and 4 both yield the level 3 entry, whose level equals the saved one, so the track is passed
    // over. The level comparison matters too: a shared entry with a different level still counts
    // as an upgrade.
    if (current == next && next->level == level) continue;  // fully upgraded
    return true;
  }
  return false;
}

// Loops by index with the handles resolved on the way, so parts that no longer exist are skipped.
void BaseCityBuilding::RefreshBuilding() {
  for (std::size_t i = 0; i < _baseCityMapBuildingComponents.size(); ++i)
    if (BaseCityBuildingComponent* component = _baseCityMapBuildingComponents[i].Get()) component->RefreshComponent();
  for (std::size_t i = 0; i < _baseCityMapBuildingUpgradeMeshComponents.size(); ++i)
    if (BuildingUpgradeMeshHandler* mesh = _baseCityMapBuildingUpgradeMeshComponents[i].Get())
      mesh->RefreshUpgradeMesh();
}

void BaseCityBuilding::FocusOnSlot() const {
  if (BuildingSlot* slot = _buildingSlot.Get()) FocusTownCameraOnSlot(slot->transform().position());
}

// A tap does nothing while the building is under construction or when its data has no upgrades;
// otherwise the camera moves before the upgrade view opens.
void BaseCityBuilding::OnTap_InteractWithBuilding() {
  BuildingSlot* slot = _buildingSlot.Get();
  if (!slot || !_baseCityBuildingDataSO || !_baseCityBuildingDataSO->buildingUpgradesDataSO || !slot->IsInstalled())
    return;
  FocusOnSlot();
  TownScreenServices::Get()->ShowBuildingsUpgradeView(*slot);
}

void BaseCityBuilding::DestroyBuilding() { engine::Object::Destroy(gameObject()); }

}  // namespace game
