// The mine's saved record "MinePlayerData": the loaded areas and the state of every touched cell.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// The stored form of an area position.
struct CustomVector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  CustomVector3() = default;
  explicit CustomVector3(glm::vec3 v) : x(v.x), y(v.y), z(v.z) {}
  glm::vec3 GetVector() const { return {x, y, z}; }
};

void to_json(nlohmann::ordered_json& j, const CustomVector3& v);
/// A missing member reads as 0; one that is not a finite number is an error.
void Read(const nlohmann::ordered_json& j, CustomVector3& v, engine::ReadContext& ctx);
/// Read through the record reader; throws on a bad member.
void from_json(const nlohmann::ordered_json& j, CustomVector3& v);

/// One cell's saved state: a map of text keys to bools and ints. Keys are only added or
/// overwritten, never removed. Shared between the cell and the record, so a later save writes
/// the cell's current contents.
class MineCellConfig {
 public:
  /// Key of the lock-cloud flag inside `data`.
  static constexpr const char* kIsCellBlockKey = "IsCellBlock";

  /// Whether the cell is under the lock cloud; true when the key is missing or null.
  bool IsCellBLock() const { return GetBool(kIsCellBlockKey, true); }
  void SetIsCellBLock(bool value) { data[kIsCellBlockKey] = value; }

  /// The value under `key` as an int (a bool counts 0/1, a float is truncated); `fallback`
  /// when missing, null or not a number.
  int GetInt(const std::string& key, int fallback) const;
  /// The value under `key` as a bool (a number is true when not 0); `fallback` when missing or null.
  bool GetBool(const std::string& key, bool fallback) const;
  void SetInt(const std::string& key, int value) { data[key] = value; }
  void SetBool(const std::string& key, bool value) { data[key] = value; }
  /// Adds or overwrites every key of `values` (an object; anything else is ignored).
  void Merge(const nlohmann::ordered_json& values);

  /// The saved keys, in the order they were first written.
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
};

using MineCellConfigPtr = std::shared_ptr<MineCellConfig>;

void to_json(nlohmann::ordered_json& j, const MineCellConfig& c);
/// Reads "data" (kept in its saved key order) before "IsCellBLock", since the flag lives inside
/// the map. A count or id that is not a whole int, or a flag that is not a boolean (or 0/1), is an error.
void Read(const nlohmann::ordered_json& j, MineCellConfig& c, engine::ReadContext& ctx);
/// Read through the record reader; throws on a bad value.
void from_json(const nlohmann::ordered_json& j, MineCellConfig& c);

/// The whole mine record. Written whole at every change through MineDataManager.
struct MinePlayerData {
  /// Key of an area's position inside its loaded-area entry.
  static constexpr const char* kAreaPositionKey = "AreaPosition";

  /// Area id → cell id → the cell's live config. Holds only cells saved at least once.
  std::map<int, std::map<int, MineCellConfigPtr>> cellData;
  /// Area id (ascending) → its entry; the only key is "AreaPosition".
  std::map<int, nlohmann::ordered_json> loadedAreaData;

  /// Stores (or replaces) the config of a cell.
  void SaveCellData(int areaId, int cellId, MineCellConfigPtr config);
  /// Removes a cell; the area leaves `cellData` once its last cell has gone.
  void RemoveCellData(int areaId, int cellId);
  /// The saved config of a cell, or null.
  MineCellConfigPtr GetCellData(int areaId, int cellId) const;
  /// Merges every key of `data` into the area's entry, adding the entry when missing.
  void SaveLoadedAreaData(int areaId, const nlohmann::ordered_json& data);
  /// Drops the area from both maps (each only when present).
  void RemoveLoadedAreaData(int areaId);
  /// Distinct area ids of `cellData`, in map order.
  std::vector<int> GetLoadedAreaId() const;
  /// Area ids of `loadedAreaData` in ascending order; none when there are none.
  std::optional<std::vector<int>> GetSavedAreaIds() const;
  /// The saved position of an area entry: "AreaPosition" read as a vector; zero when missing.
  static glm::vec3 AreaPositionOf(const nlohmann::ordered_json& entry);
};

void to_json(nlohmann::ordered_json& j, const MinePlayerData& d);
/// The record reader (RecordReader.h) of "MinePlayerData", reading the saved text as ordered JSON
/// so every cell's keys keep their order. An entry whose key is not a decimal id, or that is not
/// an object, is skipped with a warning naming it and every other entry is kept; a bad value in a
/// cell or an area position is an error, and the record is refused.
void Read(const nlohmann::ordered_json& j, MinePlayerData& d, engine::ReadContext& ctx);
/// Read through the record reader; throws on an error (warnings only log).
void from_json(const nlohmann::ordered_json& j, MinePlayerData& d);

}  // namespace game
