// JSON form of the saved inventory record, member order fixed.
#include "game/town/model/InventoryPlayerData.h"

#include <utility>

#include "engine/assets/JsonRead.h"

#include "game/foundation/save/RecordReader.h"

namespace game {

using Json = nlohmann::ordered_json;

// Relies on ordered_json keeping members in insertion order, so the order of these assignments is
// the order in the saved text.
void to_json(Json& j, const InventoryItemData& data) {
  j = Json::object();
  j["id"] = data.id;
  j["amount"] = data.amount;
}

void Read(const nlohmann::json& j, InventoryItemData& data, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "id", data.id, ctx);
  engine::ReadRequired(j, "amount", data.amount, ctx);
}

// Bridges the ordered JSON used for saving to the record reader, which takes its field rules from
// Read above.
void from_json(const Json& j, InventoryItemData& data) { ReadRecordOrThrow(j, data, "InventoryItemData"); }

void to_json(Json& j, const InventoryPlayerData& data) {
  j = Json::object();
  // Made an array up front because a default Json is null: an empty inventory is written as [] and
  // still satisfies the required list on loading.
  Json entries = Json::array();
  for (const InventoryItemData& entry : data.inventoryItemDatas) entries.push_back(entry);
  j["inventoryItemDatas"] = std::move(entries);
}

void Read(const nlohmann::json& j, InventoryPlayerData& data, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "inventoryItemDatas", data.inventoryItemDatas, ctx);
}

void from_json(const Json& j, InventoryPlayerData& data) { ReadRecordOrThrow(j, data, "InventoryPlayerData"); }

}  // namespace game
