/*
 * Shows the objects of a building that match the saved level of one of its upgrades. A refresh
 * hides the objects of the main groups, reads the level from the slot's record and then applies
 * the main and the paired groups. Replace groups show one stage at a time, while addition groups
 * pile the stages up. The name plate variant also picks a mesh by the slot's position in the town.
 */
#include "game/town/buildings/BuildingUpgradeMeshHandler.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"

namespace game {
namespace {

// Only the first group of a type counts; a second one of the same type is never shown.
const UpgradeMeshesData* FirstOf(const std::vector<UpgradeMeshesData>& groups, UpgradeMeshRelationType type) {
  for (const auto& group : groups)
    if (group.upgradeMeshRelationType == type) return &group;
  return nullptr;
}

void SetActive(const SingleUpgradeMeshData& entry, bool active) {
  if (engine::GameObject* object = entry.upgradeMesh.Get()) object->SetActive(active);
}

// Entries must be in ascending order of index, because the last one is taken as the highest. With
// entries 0, 1 and 2, level 1 shows only the second, and level 5 matches none but keeps the third.
void ApplyReplace(const UpgradeMeshesData* group, int level) {
  if (!group || group->singleUpgradeMeshDatas.empty()) return;
  for (const auto& entry : group->singleUpgradeMeshDatas) SetActive(entry, level == entry.upgradeIndex);
  // Above the group's last level its last object stays shown.
  const auto& last = group->singleUpgradeMeshDatas.back();
  if (level >= last.upgradeIndex) SetActive(last, true);
}

// With entries 1, 2 and 3, level 2 shows the first two and hides the third.
void ApplyAddition(const UpgradeMeshesData* group, int level) {
  if (!group) return;
  for (const auto& entry : group->singleUpgradeMeshDatas) SetActive(entry, level >= entry.upgradeIndex);
}

}  // namespace

void BuildingUpgradeMeshHandler::InitBuildingUpgradeMeshHandler(BaseCityBuilding& baseCityBuilding) {
  _baseCityBuilding = engine::Handle<BaseCityBuilding>(&baseCityBuilding);
  RefreshUpgradeMesh();
}

void BuildingUpgradeMeshHandler::RefreshUpgradeMesh() {
  ResetMeshes();
  SetMeshAccordingToBuildingUpgradeIndex();
}

// The level is found by the position of this handler's upgrade in the building's upgrade list.
// Anything missing on the way gives 0, the same as an upgrade not yet bought, so entries with
// index 0 are what appears.
int BuildingUpgradeMeshHandler::CurrentLevel() const {
  BaseCityBuilding* building = _baseCityBuilding.Get();
  if (!building || !upgradeComponent || !building->GetBaseCityBuildingDataSO()) return 0;
  const auto& upgrades = building->GetBaseCityBuildingDataSO()->buildingUpgradesDataSO;
  const int index = upgrades ? upgrades->GetIndexOfUpgradeDataSO(upgradeComponent.get()) : -1;
  BuildingSlot* slot = building->GetBuildingSlot();
  const auto record = slot ? slot->GetTovrenBuildingSlotPlayerData() : std::nullopt;
  if (index < 0 || !record) return 0;
  return record->GetBuildingUpgradeLevelOfFacilityIndex(index);
}

// The paired groups are not hidden here; the apply functions switch each of their entries on or
// off themselves.
void BuildingUpgradeMeshHandler::ResetMeshes() {
  for (const auto& group : upgradeMeshesDatas)
    for (const auto& entry : group.singleUpgradeMeshDatas) SetActive(entry, false);
}

// The order matters for an object listed in several groups: the last call that touches it decides
// whether it shows.
void BuildingUpgradeMeshHandler::SetMeshAccordingToBuildingUpgradeIndex() {
  const int level = CurrentLevel();
  ApplyReplace(FirstOf(upgradeMeshesDatas, UpgradeMeshRelationType::REPLACE), level);
  ApplyAddition(FirstOf(upgradeMeshesDatas, UpgradeMeshRelationType::ADDITION), level);
  ApplyReplace(FirstOf(otherPairedUpgradeMeshesDatas, UpgradeMeshRelationType::REPLACE), level);
  ApplyAddition(FirstOf(otherPairedUpgradeMeshesDatas, UpgradeMeshRelationType::ADDITION), level);
}

// Starts with the handler's own object, so the result is never empty. Entries must match the index
// exactly, even in addition groups, and are listed whether or not they are active now. Paired
// groups are left out.
std::vector<engine::GameObject*> BuildingUpgradeMeshHandler::GetVisibleObjectsForUpgrade(int upgradeIndex) const {
  std::vector<engine::GameObject*> objects{&gameObject()};
  for (auto type : {UpgradeMeshRelationType::REPLACE, UpgradeMeshRelationType::ADDITION})
    if (const UpgradeMeshesData* group = FirstOf(upgradeMeshesDatas, type))
      for (const auto& entry : group->singleUpgradeMeshDatas)
        if (entry.upgradeIndex == upgradeIndex)
          if (engine::GameObject* object = entry.upgradeMesh.Get()) objects.push_back(object);
  return objects;
}

void BuildingNamePlateBuildingUpgradeMeshHandler::InitBuildingUpgradeMeshHandler(BaseCityBuilding& baseCityBuilding) {
  // The base call binds the building that UpdateMeshFilter reads.
  BuildingUpgradeMeshHandler::InitBuildingUpgradeMeshHandler(baseCityBuilding);
  UpdateMeshFilter();
}

void BuildingNamePlateBuildingUpgradeMeshHandler::UpdateMeshFilter() {
  BaseCityBuilding* building = _baseCityBuilding.Get();
  BuildingSlot* slot = building ? building->GetBuildingSlot() : nullptr;
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* tovren = loader ? loader->GetTovren() : nullptr;
  engine::MeshFilter* filter = targetMeshFilter.Get();
  if (!slot || !tovren || !filter) return;
  const int position = tovren->GetBuildableArrayIdOfSlot(slot->buildingSlotID);
  // A slot outside every group, or a group longer than the plates, keeps the plate it has.
  if (position < 0 || position >= static_cast<int>(allNameplatesMeshes.size())) return;
  // Position 2 takes the third mesh, and the upgrade level plays no part in the choice.
  filter->SetSharedMesh(allNameplatesMeshes[static_cast<std::size_t>(position)]);
}

}  // namespace game
