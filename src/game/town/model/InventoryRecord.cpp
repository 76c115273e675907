// Record access through one PersistantVariable under the inventory's key.
#include "game/town/model/InventoryRecord.h"

#include "game/foundation/save/PersistantVariable.h"

namespace game {
namespace {

PersistantVariable<InventoryPlayerData>& Variable() {
  // The variable keeps no copy of the value, so one shared instance is safe across store reinstalls.
  static PersistantVariable<InventoryPlayerData> variable(InventoryRecord::kKey);
  return variable;
}

}  // namespace

std::optional<InventoryPlayerData> InventoryRecord::GetInventoryPlayerData() { return Variable().Value(); }

void InventoryRecord::SetInventoryPlayerData(const InventoryPlayerData& data) { Variable().SetValue(data); }

std::string InventoryRecord::RawValue() { return Variable().RawValue(); }

}  // namespace game
