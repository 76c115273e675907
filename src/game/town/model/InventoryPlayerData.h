// The saved inventory record: one entry (item id, amount) per item the player has ever held.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// One saved entry. The inventory keeps `amount` at 0 or above.
struct InventoryItemData {
  int id = 0;
  int amount = 0;
};

/// Entries in the order their ids were first written; never removed or reordered, and the
/// inventory never holds two entries for one id (a hand-edited save may; the first one counts).
/// Saved as {"inventoryItemDatas":[{"id":1,"amount":3},...]}.
struct InventoryPlayerData {
  std::vector<InventoryItemData> inventoryItemDatas;
};

// Writers emit the members in the order above. The record reader (RecordReader.h) requires every
// member, each an integer in int range; anything else refuses the whole record.
void to_json(nlohmann::ordered_json& j, const InventoryItemData& data);
void from_json(const nlohmann::ordered_json& j, InventoryItemData& data);
void Read(const nlohmann::json& j, InventoryItemData& data, engine::ReadContext& ctx);
void to_json(nlohmann::ordered_json& j, const InventoryPlayerData& data);
void from_json(const nlohmann::ordered_json& j, InventoryPlayerData& data);
void Read(const nlohmann::json& j, InventoryPlayerData& data, engine::ReadContext& ctx);

}  // namespace game
