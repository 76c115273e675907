// The mine record's operations and its JSON form, written side by side in key order.
#include "game/minigames/mine/MinePlayerData.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

bool ParseId(const std::string& text, int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

float NumberOr(const Json& j, const char* key, float fallback) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  return it->get<float>();
}

}  // namespace

void to_json(Json& j, const CustomVector3& v) { j = Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

void from_json(const Json& j, CustomVector3& v) {
  v = CustomVector3();
  if (!j.is_object()) return;
  v.x = NumberOr(j, "x", 0.0f);
  v.y = NumberOr(j, "y", 0.0f);
  v.z = NumberOr(j, "z", 0.0f);
}

int MineCellConfig::GetInt(const std::string& key, int fallback) const {
  auto it = data.find(key);
  if (it == data.end() || it->is_null()) return fallback;
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  if (it->is_number_integer()) {
    const auto v = it->get<long long>();
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return fallback;
    return static_cast<int>(v);
  }
  if (it->is_number_float()) {
    const double v = it->get<double>();
    if (!std::isfinite(v) || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
      return fallback;
    return static_cast<int>(v);
  }
  return fallback;
}

bool MineCellConfig::GetBool(const std::string& key, bool fallback) const {
  auto it = data.find(key);
  if (it == data.end() || it->is_null()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  if (it->is_number()) return it->get<double>() != 0.0;
  if (it->is_string()) {
    const auto& s = it->get_ref<const std::string&>();
    if (s == "true" || s == "True") return true;
    if (s == "false" || s == "False") return false;
  }
  return fallback;
}

void MineCellConfig::Merge(const Json& values) {
  if (!values.is_object()) return;
  for (auto it = values.begin(); it != values.end(); ++it) data[it.key()] = it.value();
}

void to_json(Json& j, const MineCellConfig& c) {
  j = Json::object();
  j["data"] = c.data;
  j["IsCellBLock"] = c.IsCellBLock();
}

void from_json(const Json& j, MineCellConfig& c) {
  c.data = Json::object();
  if (!j.is_object()) return;
  if (auto it = j.find("data"); it != j.end() && it->is_object()) c.data = *it;
  // The property repeats the key inside the map; it is applied after the map.
  if (auto it = j.find("IsCellBLock"); it != j.end() && it->is_boolean()) c.SetIsCellBLock(it->get<bool>());
}

void MinePlayerData::SaveCellData(int areaId, int cellId, MineCellConfigPtr config) {
  cellData[areaId][cellId] = std::move(config);
}

void MinePlayerData::RemoveCellData(int areaId, int cellId) {
  auto area = cellData.find(areaId);
  if (area == cellData.end()) return;
  area->second.erase(cellId);
  if (area->second.empty()) cellData.erase(area);
}

MineCellConfigPtr MinePlayerData::GetCellData(int areaId, int cellId) const {
  auto area = cellData.find(areaId);
  if (area == cellData.end()) return nullptr;
  auto cell = area->second.find(cellId);
  return cell == area->second.end() ? nullptr : cell->second;
}

void MinePlayerData::SaveLoadedAreaData(int areaId, const Json& data) {
  Json& entry = loadedAreaData[areaId];
  if (!entry.is_object()) entry = Json::object();
  if (!data.is_object()) return;
  for (auto it = data.begin(); it != data.end(); ++it) entry[it.key()] = it.value();
}

void MinePlayerData::RemoveLoadedAreaData(int areaId) {
  cellData.erase(areaId);
  loadedAreaData.erase(areaId);
}

std::vector<int> MinePlayerData::GetLoadedAreaId() const {
  std::vector<int> ids;
  for (const auto& [id, cells] : cellData) ids.push_back(id);
  return ids;
}

std::optional<std::vector<int>> MinePlayerData::GetSavedAreaIds() const {
  if (loadedAreaData.empty()) return std::nullopt;
  std::vector<int> ids;
  for (const auto& [id, entry] : loadedAreaData) ids.push_back(id);
  return ids;
}

glm::vec3 MinePlayerData::AreaPositionOf(const Json& entry) {
  if (!entry.is_object()) return glm::vec3(0.0f);
  auto it = entry.find(kAreaPositionKey);
  if (it == entry.end() || it->is_null()) return glm::vec3(0.0f);
  CustomVector3 v;
  from_json(*it, v);
  return v.GetVector();
}

void to_json(Json& j, const MinePlayerData& d) {
  j = Json::object();
  Json cells = Json::object();
  for (const auto& [areaId, area] : d.cellData) {
    Json areaJson = Json::object();
    for (const auto& [cellId, config] : area) {
      if (!config) continue;
      areaJson[std::to_string(cellId)] = *config;
    }
    cells[std::to_string(areaId)] = std::move(areaJson);
  }
  j["cellData"] = std::move(cells);
  Json areas = Json::object();
  for (const auto& [areaId, entry] : d.loadedAreaData)
    areas[std::to_string(areaId)] = entry.is_object() ? entry : Json::object();
  j["loadedAreaData"] = std::move(areas);
}

void from_json(const Json& j, MinePlayerData& d) {
  d = MinePlayerData();
  if (!j.is_object()) {
    engine::Log::Warning("MinePlayerData: the record is not an object; the mine starts afresh");
    return;
  }
  if (auto cells = j.find("cellData"); cells != j.end() && cells->is_object()) {
    for (auto area = cells->begin(); area != cells->end(); ++area) {
      int areaId = 0;
      if (!ParseId(area.key(), areaId) || !area.value().is_object()) {
        engine::Log::Warning("MinePlayerData: skipping cellData entry '" + area.key() + "'");
        continue;
      }
      for (auto cell = area.value().begin(); cell != area.value().end(); ++cell) {
        int cellId = 0;
        if (!ParseId(cell.key(), cellId) || !cell.value().is_object()) {
          engine::Log::Warning("MinePlayerData: skipping cell '" + cell.key() + "' of area " + area.key());
          continue;
        }
        auto config = std::make_shared<MineCellConfig>();
        from_json(cell.value(), *config);
        d.cellData[areaId][cellId] = std::move(config);
      }
    }
  }
  if (auto areas = j.find("loadedAreaData"); areas != j.end() && areas->is_object()) {
    for (auto area = areas->begin(); area != areas->end(); ++area) {
      int areaId = 0;
      if (!ParseId(area.key(), areaId) || !area.value().is_object()) {
        engine::Log::Warning("MinePlayerData: skipping loadedAreaData entry '" + area.key() + "'");
        continue;
      }
      d.loadedAreaData[areaId] = area.value();
    }
  }
}

}  // namespace game
