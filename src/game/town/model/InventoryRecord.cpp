// Inventory record access through the saved-game registry.
#include "game/town/model/InventoryRecord.h"

#include "game/foundation/save/PlayerPersistantData.h"

namespace game {

// The template argument picks the type the stored text is turned into.
std::optional<InventoryPlayerData> InventoryRecord::GetInventoryPlayerData() {
  return PlayerPersistantData::GetInventoryPlayerData<InventoryPlayerData>();
}

void InventoryRecord::SetInventoryPlayerData(const InventoryPlayerData& data) {
  PlayerPersistantData::SetInventoryPlayerData<InventoryPlayerData>(data);
}

// Goes by key instead of record type, so the text comes back without being built into an
// InventoryPlayerData.
std::string InventoryRecord::RawValue() { return PlayerPersistantData::RawValue(kKey); }

}  // namespace game
