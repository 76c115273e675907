/*
 * Answers the yes-or-no questions that tutorials ask about town slots, upgrade tracks and the
 * current mini-game. Each slot question starts at FindTutorialSlot, which goes from the loader to
 * its town to the slot, and answers false when that chain breaks. The upgrade questions then read
 * the building's track definitions through TracksOf, and two of them compare these with the levels
 * saved in the slot's player record through SavedLevel. No answer is stored, so every call
 * reflects the state at that moment.
 */
#include "game/progression/tutorials/TutorialConditions.h"

#include "game/foundation/managers/GameManager.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/BaseBuildingUpgradeDataSO.h"
#include "game/town/model/BuildingUpgradesDataSO.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenDataSO.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/screens/NewBuildingUIView.h"

namespace game {

BuildingSlot* FindTutorialSlot(int slotId) {
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* town = loader ? loader->GetTovren() : nullptr;
  return town ? town->GetBuildingSlotOfId(slotId) : nullptr;
}

namespace {
/// The upgrade tracks of the slot's building, or null.
const BuildingUpgradesDataSO* TracksOf(const BuildingSlot& slot) {
  BaseCityBuilding* building = slot.CityBuilding();
  const auto& data = building ? building->GetBaseCityBuildingDataSO() : nullptr;
  // The result is a borrowed pointer into the building's data, so callers use it within the call
  // and don't keep it.
  return data ? data->buildingUpgradesDataSO.get() : nullptr;
}
int SavedLevel(const BuildingSlot& slot, int trackIndex) {
  // Level 0 stands for "nothing bought": an unknown track (index -1) and a slot without a record
  // both give it.
  if (trackIndex < 0) return 0;
  auto record = slot.GetTovrenBuildingSlotPlayerData();
  return record ? record->GetBuildingUpgradeLevelOfFacilityIndex(trackIndex) : 0;
}
}  // namespace

bool AnyBuildingUpgradePendingTutorialCondition::IsTutorialConditionPassed() {
  BuildingSlot* slot = FindTutorialSlot(targetBuildingSlot);
  if (!slot || !slot->IsInstalled()) return false;
  const BuildingUpgradesDataSO* tracks = TracksOf(*slot);
  if (!tracks) return false;
  for (std::size_t i = 0; i < tracks->buildingUpgrades.size(); ++i) {
    const auto& track = tracks->buildingUpgrades[i];
    if (!track) continue;
    // Saved levels are looked up by position in buildingUpgrades, so a null track is skipped above
    // but still takes up its index.
    const int current = SavedLevel(*slot, static_cast<int>(i));
    for (const auto& info : track->baseBuildingUpgradeLevelInfos)
      if (info.level > current) return true;
  }
  return false;
}

bool BuildingUpgradeBuyableTutorialCondition::IsTutorialConditionPassed() {
  BuildingSlot* slot = FindTutorialSlot(targetBuildingSlot);
  if (!slot || !slot->IsInstalled()) return false;
  const BuildingUpgradesDataSO* tracks = TracksOf(*slot);
  auto track = tracks ? tracks->GetBuildingUpgrade(targetBuildingUpgradeId) : nullptr;
  const BaseBuildingUpgradeLevelInfo* info = track ? track->GetUpgradeDataOfLevel(targetLevel, true) : nullptr;
  return info && info->CanUpgrade();
}

bool BuildingUpgradePendingTutorialCondition::IsTutorialConditionPassed() {
  BuildingSlot* slot = FindTutorialSlot(targetBuildingSlot);
  if (!slot || !slot->IsInstalled()) return false;
  const BuildingUpgradesDataSO* tracks = TracksOf(*slot);
  const int index = tracks ? tracks->GetIndexOfUpgradeDataSO(targetBuildingUpgradeId) : -1;
  const int level = SavedLevel(*slot, index);
  // The limit itself passes both ways: with allowedTillLevel 2, a saved level of 2 passes either
  // form, 1 only the plain one and 3 only the inverted one.
  return invertCondition ? level >= allowedTillLevel : level <= allowedTillLevel;
}

bool EmptyBuildingSlotTutorialCondition::IsTutorialConditionPassed() {
  BuildingSlot* slot = FindTutorialSlot(targetBuildingSlot);
  if (!slot) return false;
  const bool empty = slot->IsBuildingSlotEmpty();
  return invertCondition ? !empty : empty;
}

bool InstallableBuildingSlotTutorialCondition::IsTutorialConditionPassed() {
  if (NewBuildingUIView::IsAnyBuildingUnderConstruction()) return false;
  BuildingSlot* slot = FindTutorialSlot(targetBuildingSlot);
  Tovren* town = slot ? slot->MyTovren() : nullptr;
  // A slot whose town is missing or has no data falls back to the loader's town.
  if (!town || !town->GetTovrenDataSO()) {
    TovrenLoader* loader = TovrenLoader::Instance();
    town = loader ? loader->GetTovren() : nullptr;
  }
  if (!slot || !town || !town->GetTovrenDataSO()) return false;
  for (const auto& building : town->GetTovrenDataSO()->installableBuildings) {
    // The slot is asked only about the matching building, and the first entry that fits decides
    // the answer; later duplicates aren't tried.
    if (!building || building->buildingId != buildingId || !slot->CanBuildThisBuildingInSlot(buildingId)) continue;
    if (!building->AreBuildingInstallRequirementsMet()) return false;
    return building->CanPayBuildingInstallCost();
  }
  return false;
}

bool MiniGameTypeTutorialCondition::IsTutorialConditionPassed() {
  GameManager* game = GameManager::Instance();
  // Without a game manager the current type counts as NONE, so a condition targeting NONE passes.
  const MiniGameType current = game ? game->GetMiniGameType() : MiniGameType::NONE;
  return current == targetMiniGameType;
}

}  // namespace game
