// The mine's saved record "MinePlayerData": the loaded areas and the state of every touched cell.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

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
/// Missing or non-numeric members read as 0.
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
/// Reads "data" before "IsCellBLock", since the flag lives inside the map.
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
/// Tolerant: entries with keys that are not decimal ids, or with values of the wrong kind, are
/// skipped with one log line each; every other entry is kept.
void from_json(const nlohmann::ordered_json& j, MinePlayerData& d);

}  // namespace game
