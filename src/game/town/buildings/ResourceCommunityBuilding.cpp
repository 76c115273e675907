/*
 * Leads a tap on a resource building, or a press on a water cost's go button, to a mini-game. A
 * tap opens the upgrade screen with a play button, while the go button may skip the screen and
 * start the game at once. Both screens get a callback that looks up the GameManager only when
 * pressed.
 */
#include "game/town/buildings/ResourceCommunityBuilding.h"

#include "game/foundation/managers/GameManager.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/TownScreenServices.h"
#include "game/town/model/InventoryManager.h"

namespace game {

void ResourceCommunityBuilding::PlayMiniGame() const {
  if (GameManager* manager = GameManager::Instance()) manager->PlayMiniGame(GetMiniGameType());
}

void ResourceCommunityBuilding::OnTap_InteractWithBuilding() {
  BuildingSlot* slot = _buildingSlot.Get();
  if (!slot || !_baseCityBuildingDataSO || !_baseCityBuildingDataSO->buildingUpgradesDataSO) return;
  FocusOnSlot();
  auto screens = TownScreenServices::Get();
  screens->ShowBuildingsUpgradeView(*slot);
  const MiniGameType type = GetMiniGameType();
  // The callback holds a copy of the type and no pointer to this building, so it may outlive it.
  screens->SetMiniGameplayView([type] {
    if (GameManager* manager = GameManager::Instance()) manager->PlayMiniGame(type);
  });
}

void WaterReservoirCommunityBuilding::ShowViewFromInstallGoButton(int cost) {
  InventoryManager* inventory = InventoryManager::Instance();
  // Equality is enough: cost 50 with capacity 50 plays at once.
  if (inventory && inventory->GetWaterCapacity() >= cost) {
    PlayMiniGame();
    return;
  }
  BuildingSlot* slot = _buildingSlot.Get();
  if (!slot || !_baseCityBuildingDataSO || !_baseCityBuildingDataSO->buildingUpgradesDataSO) return;
  FocusOnSlot();
  auto screens = TownScreenServices::Get();
  screens->ShowWaterGameView(*slot, cost);
  screens->SetMiniGameplayView([] {
    if (GameManager* manager = GameManager::Instance()) manager->PlayMiniGame(MiniGameType::WATER_ROOT_MINI_GAME);
  });
}

}  // namespace game
