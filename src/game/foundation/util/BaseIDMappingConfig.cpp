// Authored table from numeric ids to names.
#include "game/foundation/util/BaseIDMappingConfig.h"

#include <algorithm>
#include <map>

#include "engine/assets/JsonRead.h"

namespace game {

namespace {

// Loads the id-to-name table from either of two JSON shapes and answers lookups in both
// directions. Both shapes end in one vector, whose order decides which entry wins when an id or a
// name repeats, because each lookup scans from the front.
struct MappingEntry {
  std::int32_t id = 0;
  std::string name;

  void Read(const nlohmann::json& json, engine::ReadContext& ctx) {
    engine::ReadRequired(json, "id", id, ctx);
    engine::ReadRequired(json, "name", name, ctx);
  }
};

}  // namespace

void BaseIDMappingConfig::Read(const nlohmann::json& json, engine::ReadContext& ctx) {
  // Clearing first makes a second read replace the table instead of appending to it.
  idMapping_.clear();
  if (json.is_object() && json.contains("idMapping") && json.at("idMapping").is_object()) {
    // The integer key sorts numerically, so id 9 comes before 10; as text keys "10" would come
    // first.
    std::map<std::int32_t, std::string> byId;
    engine::ReadRequired(json, "idMapping", byId, ctx);
    idMapping_.assign(byId.begin(), byId.end());
    return;
  }
  std::vector<MappingEntry> entries;
  engine::ReadRequired(json, "idMapping", entries, ctx);
  idMapping_.reserve(entries.size());
  for (auto& entry : entries) idMapping_.emplace_back(entry.id, std::move(entry.name));
}

std::string BaseIDMappingConfig::GetNameFromId(std::int32_t itemId) const {
  const auto it = std::find_if(idMapping_.begin(), idMapping_.end(),
                               [itemId](const Entry& entry) { return entry.first == itemId; });
  return it == idMapping_.end() ? std::string() : it->second;
}

std::int32_t BaseIDMappingConfig::GetIdFromName(std::string_view name) const {
  const auto it =
      std::find_if(idMapping_.begin(), idMapping_.end(), [name](const Entry& entry) { return entry.second == name; });
  return it == idMapping_.end() ? -1 : it->first;
}

}  // namespace game
