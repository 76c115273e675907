// The town's answers to the calls foundation and interface code make upward.
#include "game/town/GameTownServices.h"

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include "game/town/buildings/BaseCityBuilding.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/ResourceCommunityBuilding.h"
#include "game/town/buildings/TownFocus.h"
#include "game/town/model/IdleEarningsManager.h"
#include "game/town/model/InventoryManager.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

namespace game {

namespace {
// Taps the buildings in the current town that are of type Kind or derived from it. The cast does
// the filtering: an empty slot yields a null building, the cast of null is null, and the slot is
// passed over.
template <class Kind>
void TapEvery() {
  TovrenLoader* loader = TovrenLoader::Instance();
  Tovren* tovren = loader ? loader->GetTovren() : nullptr;
  if (!tovren) return;
  // A tap may open screens that change the town; the handles keep a vanished slot harmless.
  const std::vector<engine::Handle<BuildingSlot>> slots = tovren->CityBuildingSlots();
  // The loop runs over a local copy of the list, so a tap that adds or removes slots cannot
  // invalidate the iteration. Slots added meanwhile are not visited.
  for (const auto& handle : slots) {
    BuildingSlot* slot = handle.Get();
    if (!slot) continue;
    if (auto* building = dynamic_cast<Kind*>(slot->CityBuilding())) building->OnTap_InteractWithBuilding();
  }
}
}  // namespace

// Lets a caller tell a real 0 from the 0 that the getters for the last collected item return when
// there is no inventory.
bool GameTownServices::HasInventory() const { return InventoryManager::Instance() != nullptr; }

void GameTownServices::SetLastCollectedItemId(int itemId) {
  if (auto* inv = InventoryManager::Instance()) inv->SetLastCollectedItemId(itemId);
}

void GameTownServices::SetLastCollectedItemCount(int count) {
  if (auto* inv = InventoryManager::Instance()) inv->SetLastCollectedItemCount(count);
}

void GameTownServices::SetInventoryItem(int itemId, int amount) {
  if (auto* inv = InventoryManager::Instance()) inv->SetItem(itemId, amount);
}

// An empty result means there is no inventory, while 0 is an amount the inventory itself reported;
// callers should not merge the two.
std::optional<int> GameTownServices::InventoryItemAmount(int itemId) const {
  InventoryManager* inv = InventoryManager::Instance();
  return inv ? std::optional<int>(inv->GetInventoryItemAmount(itemId)) : std::nullopt;
}

int GameTownServices::LastCollectedItemId() const {
  InventoryManager* inv = InventoryManager::Instance();
  return inv ? inv->LastCollectedItemId() : 0;
}

int GameTownServices::LastCollectedItemCount() const {
  InventoryManager* inv = InventoryManager::Instance();
  return inv ? inv->LastCollectedItemCount() : 0;
}

float GameTownServices::LastCapacityIncreaseAmount() const {
  InventoryManager* inv = InventoryManager::Instance();
  return inv ? inv->LastCapacityIncraseAmount() : 0.0f;
}

void GameTownServices::SetLastCapacityIncreaseAmount(float amount) {
  if (auto* inv = InventoryManager::Instance()) inv->SetLastCapacityIncraseAmount(amount);
}

std::optional<IdleEarningsReport> GameTownServices::IdleEarnings() const {
  IdleEarningsManager* earnings = IdleEarningsManager::Instance();
  if (!earnings) return std::nullopt;
  // Filled by position, so the order must match the fields of IdleEarningsReport. The values are a
  // snapshot and do not follow later changes.
  return IdleEarningsReport{earnings->TotalIdleEarnings(), earnings->TotalOfflineSeconds(),
                            earnings->MaxTimeForEarningInSeconds(), earnings->GemCountForClaim()};
}

// The time scale is static on TovrenManager, so reading and setting it need no instance check.
float GameTownServices::TovrenTimeScale() const { return TovrenManager::TovrenTimeScale(); }

void GameTownServices::SetTovrenTimeScale(float timeScale) { TovrenManager::SetTovrenTimeScale(timeScale); }

void GameTownServices::FocusTownCameraOnSlot(BuildingSlot& slot) {
  // The game:: prefix is required: inside this member the plain name finds the member itself,
  // which takes a slot and not a position.
  game::FocusTownCameraOnSlot(slot.transform().position());
}

void GameTownServices::TapBuildingInSlot(BuildingSlot& slot) {
  // Reaches past the slot to its building, so an empty slot does nothing; TapSlot presses the slot
  // itself, built on or not.
  if (BaseCityBuilding* building = slot.CityBuilding()) building->OnTap_InteractWithBuilding();
}

void GameTownServices::TapSlot(BuildingSlot& slot) { slot.OnButtonClick_Interact(); }

void GameTownServices::TapEveryResourceBuilding(ResourceBuildingKind kind) {
  // Each kind maps to one building class for TapEvery. There is no default, so a new kind taps
  // nothing until it gets a case here.
  switch (kind) {
    case ResourceBuildingKind::Electricity: TapEvery<ElectricityGeneratorCommunityBuilding>(); break;
    case ResourceBuildingKind::Water: TapEvery<WaterReservoirCommunityBuilding>(); break;
    case ResourceBuildingKind::LandDeeds: TapEvery<LandDeedCommunityBuilding>(); break;
  }
}

}  // namespace game
