// The mine record's operations and its JSON form, written side by side in key order.
#include "game/minigames/mine/MinePlayerData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

#include "engine/assets/JsonRead.h"

#include "game/foundation/save/RecordReader.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Keeps the mine's cells and areas in memory and turns them into ordered JSON and back.
// MinePlayerData holds two independent maps keyed by area id: cell configs shared by pointer, and
// raw area entries. Writing turns the int ids into text keys; reading parses them back, checks the
// values it knows and then keeps the JSON itself rather than a converted copy. Problems are
// gathered in the ReadContext while reading goes on, so a target can be partly filled when its
// read has failed, and the context decides whether it may be used.
bool ParseId(const std::string& text, int& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it cannot use, so ptr must also reach the end: "12"
  // passes, "12a" stops early and fails, and "2147483648" fails through ec as out of range. A
  // leading '-' is accepted, a leading '+' or space is not.
  return ec == std::errc() && ptr == end;
}

// The cell keys the mine writes, by the kind of value each holds. Other keys are kept as saved.
constexpr std::string_view kIntCellKeys[] = {"BlockType", "CurrentBlockCount", "Level", "ItemID"};
constexpr std::string_view kBoolCellKeys[] = {"IsCellBlock", "HasItem", "IsOpen", "isBlasted", "isItemUnlocked"};

bool IsOneOf(std::string_view key, const auto& keys) {
  return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

/// Checks the values of a cell's `data` map: a count or id must be a whole int, a flag a boolean
/// (or 0/1, which older saves hold); null counts as missing. The map itself is kept as saved.
void CheckCellValues(const Json& data, engine::ReadContext& ctx) {
  for (auto it = data.begin(); it != data.end(); ++it) {
    if (it->is_null()) continue;
    // The scope puts the key into the path of any problem reported below, and ends with this turn
    // of the loop.
    auto scope = ctx.Field(it.key());
    if (IsOneOf(it.key(), kIntCellKeys)) {
      // The parsed int is thrown away; the read is done for the errors it reports, since the
      // caller keeps the map.
      int value = 0;
      engine::ReadValue(*it, value, ctx);
    } else if (IsOneOf(it.key(), kBoolCellKeys) && !it->is_boolean()) {
      // An accepted 0 or 1 stays a number in the map, and GetBool later turns it into a flag. A 2,
      // a 1.0 or the text "true" is an error here, although GetBool itself would take all three.
      if (!it->is_number_integer() || (it->template get<long long>() != 0 && it->template get<long long>() != 1))
        ctx.FieldError("expected boolean, got " + it->dump());
    }
  }
}

}  // namespace

void to_json(Json& j, const CustomVector3& v) { j = Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

void Read(const Json& j, CustomVector3& v, engine::ReadContext& ctx) {
  // Resets first, so a missing member ends as 0 and not as whatever the target held before.
  v = CustomVector3();
  engine::ReadOptional(j, "x", v.x, ctx);
  engine::ReadOptional(j, "y", v.y, ctx);
  engine::ReadOptional(j, "z", v.z, ctx);
}

void from_json(const Json& j, CustomVector3& v) { ReadRecordOrThrow(j, v, "CustomVector3"); }

int MineCellConfig::GetInt(const std::string& key, int fallback) const {
  auto it = data.find(key);
  if (it == data.end() || it->is_null()) return fallback;
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  if (it->is_number_integer()) {
    const auto v = it->get<long long>();
    // Checked before the cast, which would otherwise change the value: 3000000000 gives the
    // fallback, not a wrapped negative number.
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return fallback;
    return static_cast<int>(v);
  }
  if (it->is_number_float()) {
    const double v = it->get<double>();
    // Casting a NaN or an out-of-range double to int is undefined behaviour, hence the test first.
    // Within range the cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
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
  // Compares with zero without truncating, so 0.5 is true here while GetInt gives 0 for the same
  // value.
  if (it->is_number()) return it->get<double>() != 0.0;
  if (it->is_string()) {
    const auto& s = it->get_ref<const std::string&>();
    // Just these two spellings of each word count; "TRUE" or "1" as text gives the fallback.
    if (s == "true" || s == "True") return true;
    if (s == "false" || s == "False") return false;
  }
  return fallback;
}

void MineCellConfig::Merge(const Json& values) {
  if (!values.is_object()) return;
  // A null in `values` overwrites too, after which the getters give their fallback for that key.
  // An overwritten key keeps its place in the order and a new one goes to the end.
  for (auto it = values.begin(); it != values.end(); ++it) data[it.key()] = it.value();
}

void to_json(Json& j, const MineCellConfig& c) {
  j = Json::object();
  j["data"] = c.data;
  // Written from the getter, so a map without the flag still saves true here.
  j["IsCellBLock"] = c.IsCellBLock();
}

void Read(const Json& j, MineCellConfig& c, engine::ReadContext& ctx) {
  c.data = Json::object();
  if (!j.is_object()) {
    ctx.TypeError("object", j.type_name());
    return;
  }
  // A missing or null map is no error and leaves the cell with an empty one.
  if (auto it = j.find("data"); it != j.end() && !it->is_null()) {
    auto scope = ctx.Field("data");
    if (it->is_object()) {
      CheckCellValues(*it, ctx);
      c.data = *it;  // ordered_json: the keys stay in the order they were first written
    } else {
      ctx.TypeError("object", it->type_name());
    }
  }
  // The property repeats the key inside the map; it is applied after the map.
  bool isCellBlock = true;
  // When both forms are present and differ, this one wins: false in the map and true here ends as
  // true. Applied before the map, it would be lost when `data` is replaced.
  if (engine::ReadOptional(j, "IsCellBLock", isCellBlock, ctx)) c.SetIsCellBLock(isCellBlock);
}

void from_json(const Json& j, MineCellConfig& c) { ReadRecordOrThrow(j, c, "MineCellConfig"); }

void MinePlayerData::SaveCellData(int areaId, int cellId, MineCellConfigPtr config) {
  // Creates the area on first use. The pointer is stored, not a copy of the config, so later
  // changes made through another holder show up in the next save.
  cellData[areaId][cellId] = std::move(config);
}

void MinePlayerData::RemoveCellData(int areaId, int cellId) {
  auto area = cellData.find(areaId);
  if (area == cellData.end()) return;
  area->second.erase(cellId);
  // Without this an emptied area would still be listed by GetLoadedAreaId.
  if (area->second.empty()) cellData.erase(area);
}

// Looks up with find, since operator[] would add empty areas and cells merely by asking.
MineCellConfigPtr MinePlayerData::GetCellData(int areaId, int cellId) const {
  auto area = cellData.find(areaId);
  if (area == cellData.end()) return nullptr;
  auto cell = area->second.find(cellId);
  return cell == area->second.end() ? nullptr : cell->second;
}

void MinePlayerData::SaveLoadedAreaData(int areaId, const Json& data) {
  Json& entry = loadedAreaData[areaId];
  // The entry is made an object before `data` is examined, so a call with a non-object still
  // registers the area, with no position, and GetSavedAreaIds lists it.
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
  // Entries were checked when the record was read; an unreadable position here reads as zero.
  engine::ReadContext ctx("AreaPosition", false);
  CustomVector3 v;
  if (!engine::ReadValue(*it, v, ctx)) return glm::vec3(0.0f);
  return v.GetVector();
}

void to_json(Json& j, const MinePlayerData& d) {
  j = Json::object();
  Json cells = Json::object();
  for (const auto& [areaId, area] : d.cellData) {
    // The maps iterate by number and ordered JSON keeps insertion order, so area 2 is written
    // before area 10.
    Json areaJson = Json::object();
    for (const auto& [cellId, config] : area) {
      // A null config has nothing to write; its area still appears, as an empty object if no other
      // cell fills it.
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

void Read(const Json& j, MinePlayerData& d, engine::ReadContext& ctx) {
  d = MinePlayerData();
  if (!j.is_object()) {
    ctx.TypeError("object", j.type_name());
    return;
  }
  // An entry whose id is not a decimal number, or that is not an object, cannot belong to any
  // area or cell: it is skipped with a warning and the rest of the mine is kept. A bad value
  // inside a cell or a position refuses the record, as in every other record.
  if (auto cells = j.find("cellData"); cells != j.end() && !cells->is_null()) {
    auto cellsScope = ctx.Field("cellData");
    if (!cells->is_object()) {
      ctx.TypeError("object", cells->type_name());
    } else {
      for (auto area = cells->begin(); area != cells->end(); ++area) {
        auto areaScope = ctx.Key(area.key());
        int areaId = 0;
        if (!ParseId(area.key(), areaId) || !area.value().is_object()) {
          ctx.Warning("not an area of cells; skipping cellData entry '" + area.key() + "'");
          continue;
        }
        // The area is added to the map by its first accepted cell, so one that is empty or has all
        // its cells skipped leaves no trace in `cellData`.
        for (auto cell = area.value().begin(); cell != area.value().end(); ++cell) {
          auto cellScope = ctx.Key(cell.key());
          int cellId = 0;
          if (!ParseId(cell.key(), cellId) || !cell.value().is_object()) {
            ctx.Warning("not a cell; skipping cell '" + cell.key() + "' of area " + area.key());
            continue;
          }
          auto config = std::make_shared<MineCellConfig>();
          engine::ReadValue(cell.value(), *config, ctx);
          // Stored even if the read above reported an error, as the error already marks the whole
          // record. Keys that parse to one id, such as "7" and "07", leave the later one in place.
          d.cellData[areaId][cellId] = std::move(config);
        }
      }
    }
  }
  if (auto areas = j.find("loadedAreaData"); areas != j.end() && !areas->is_null()) {
    auto areasScope = ctx.Field("loadedAreaData");
    if (!areas->is_object()) {
      ctx.TypeError("object", areas->type_name());
    } else {
      for (auto area = areas->begin(); area != areas->end(); ++area) {
        auto areaScope = ctx.Key(area.key());
        int areaId = 0;
        if (!ParseId(area.key(), areaId) || !area.value().is_object()) {
          ctx.Warning("not an area entry; skipping loadedAreaData entry '" + area.key() + "'");
          continue;
        }
        CustomVector3 position;
        // Read just to report a bad position. The entry is kept as raw JSON with any other keys it
        // has, and AreaPositionOf reads the position again when asked.
        engine::ReadOptional(area.value(), MinePlayerData::kAreaPositionKey, position, ctx);
        d.loadedAreaData[areaId] = area.value();
      }
    }
  }
}

void from_json(const Json& j, MinePlayerData& d) { ReadRecordOrThrow(j, d, "MinePlayerData"); }

}  // namespace game
