/*
 * Keeps one town-wide total, the water capacity granted by building upgrades, by recounting it
 * rather than adjusting it. Loading the main scene, installing a building or upgrading one each
 * triggers a full walk over the town's buildings, their tracks and the perks reached at the saved
 * levels. Each perk passes through one filter that adds only water capacity to the total.
 */
#include "game/town/model/GlobalVariablesManager.h"

#include "game/foundation/managers/SceneLoader.h"
#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/model/InventoryCapacityIncreasePerk.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

namespace game {

namespace {
constexpr int kWaterItemId = 2;
}

// These events are static and outlive this object, so every Add here needs its matching Remove in
// OnDisable.
void GlobalVariablesManager::OnEnable() {
  SceneLoader::onSceneLoaded.Add(this, &GlobalVariablesManager::OnSceneLoaded);
  TovrenManager::onBuildingUpgraded.Add(this, &GlobalVariablesManager::OnTownChanged);
  TovrenManager::onBuildingInstalled.Add(this, &GlobalVariablesManager::OnTownChanged);
}

void GlobalVariablesManager::OnDisable() {
  SceneLoader::onSceneLoaded.Remove(this, &GlobalVariablesManager::OnSceneLoaded);
  TovrenManager::onBuildingUpgraded.Remove(this, &GlobalVariablesManager::OnTownChanged);
  TovrenManager::onBuildingInstalled.Remove(this, &GlobalVariablesManager::OnTownChanged);
}

void GlobalVariablesManager::OnSceneLoaded(SceneType sceneType) {
  if (sceneType == SceneType::MainScene) LoadMainSceneGlobalVariables();
}

void GlobalVariablesManager::LoadMainSceneGlobalVariables() {
  // Cleared before the walk so that a repeated call does not count perks twice, and so that a town
  // that is not loaded leaves 0.
  currentWaterCapacity = 0;
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* tovren = loader ? loader->GetTovren() : nullptr;
  if (!tovren) return;
  tovren->ForEachBuilding([&](BuildingSlot&, BaseCityBuilding& building) {
    if (!building.GetBaseCityBuildingDataSO()) return;
    const auto levels = building.SavedLevels();
    const auto& tracks = building.GetBaseCityBuildingDataSO()->GetUpgradeTracks();
    // The track's position is also the key of its saved level, so empty tracks are skipped without
    // shifting the index.
    for (std::size_t i = 0; i < tracks.size(); ++i)
      if (tracks[i])
        tracks[i]->ForEachPerkUpTo(BaseCityBuildingDataSO::GetSavedLevel(levels, static_cast<int>(i)),
                                   [&](const BaseBuildingUpgradePerk& perk) { AddToUpgradePerkType(perk); });
  });
}

void GlobalVariablesManager::AddToUpgradePerkType(const BaseBuildingUpgradePerk& perk) {
  if (perk.GetUpgradePerkType() != BuildingUpgradePerkType::Inventory_Capacity_Increase) return;
  auto* capacity = dynamic_cast<const InventoryCapacityIncreasePerk*>(&perk);
  // Amounts add up: two water perks of 50 and 30 give 80.
  if (capacity && capacity->inventoryItemId == kWaterItemId) currentWaterCapacity += capacity->capacityIncrease;
}

}  // namespace game
