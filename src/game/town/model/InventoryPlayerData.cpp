// JSON form of the saved inventory record, member order fixed.
#include "game/town/model/InventoryPlayerData.h"

#include <cstdint>
#include <string>
#include <utility>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// nlohmann's get<int>() truncates 1.5 and wraps 1e10; a save holding either is broken, not a number.
int ReadInt(const Json& j, const char* name) {
  const Json& value = j.at(name);
  if (value.is_number_unsigned()) {
    const auto raw = value.get<std::uint64_t>();
    if (std::in_range<int>(raw)) return static_cast<int>(raw);
  } else if (value.is_number_integer()) {
    const auto raw = value.get<std::int64_t>();
    if (std::in_range<int>(raw)) return static_cast<int>(raw);
  }
  throw Json::type_error::create(302, std::string("\"") + name + "\" must be an integer in int range, got " + value.dump(),
                                 &j);
}

}  // namespace

void to_json(Json& j, const InventoryItemData& data) {
  j = Json::object();
  j["id"] = data.id;
  j["amount"] = data.amount;
}

void from_json(const Json& j, InventoryItemData& data) {
  data.id = ReadInt(j, "id");
  data.amount = ReadInt(j, "amount");
}

void to_json(Json& j, const InventoryPlayerData& data) {
  j = Json::object();
  Json entries = Json::array();
  for (const InventoryItemData& entry : data.inventoryItemDatas) entries.push_back(entry);
  j["inventoryItemDatas"] = std::move(entries);
}

void from_json(const Json& j, InventoryPlayerData& data) {
  const Json& entries = j.at("inventoryItemDatas");
  if (!entries.is_array())
    throw Json::type_error::create(302, "\"inventoryItemDatas\" must be an array, got " + entries.dump(), &j);
  InventoryPlayerData result;
  result.inventoryItemDatas.reserve(entries.size());
  for (const Json& entry : entries) result.inventoryItemDatas.push_back(entry.get<InventoryItemData>());
  data = std::move(result);
}

}  // namespace game
