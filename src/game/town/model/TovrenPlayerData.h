// The saved town: one record per town under "TovrenPData_{id}", one slot record per occupied slot.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// One slot that ever received a building. Building ids are written together at install and
/// never change afterwards.
struct TovrenBuildingSlotPlayerData {
  static constexpr const char* IS_INSTALLED_KEY = "IsInstalled";
  static constexpr const char* INSTALLATION_END_TIME_KEY = "InstallationEndTime";

  int tovrenSlotId = 0;
  /// 0 means the slot is empty.
  int tovrenSlotBuildingTypeId = 0;
  int tovrenSlotBuildingStructureTypeId = 0;
  int tovrenSlotBuildingId = 0;
  /// "IsInstalled" ("True"/"False") and, while building, "InstallationEndTime" ("o" text).
  std::map<std::string, std::string> buildingPersistantData;
  /// Upgrade track position → level owned (a missing key reads as 0).
  std::map<int, int> buildingFacilityUpgradesData;

  TovrenBuildingSlotPlayerData() = default;
  explicit TovrenBuildingSlotPlayerData(int slotId) : tovrenSlotId(slotId) {}

  /// Sets (or adds) one per-slot value.
  void AddToBuildingPersistantDataKey(const std::string& dataKey, const std::string& data) {
    buildingPersistantData[dataKey] = data;
  }
  /// The per-slot value of `dataKey`; the empty text when absent.
  std::string GetBuildingPersistantDataOfKey(const std::string& dataKey) const;
  /// Removes one per-slot value; false (nothing changed) when it was absent.
  bool RemoveBuildingPersistantDataKey(const std::string& dataKey);
  /// Sets the level owned on a track position, adding the position when absent.
  void AddOrSetBuildingUpgradeFacilityLevel(int upgradeIndex, int upgradeLevel) {
    buildingFacilityUpgradesData[upgradeIndex] = upgradeLevel;
  }
  /// The level saved for a track position; 0 when none.
  int GetBuildingUpgradeLevelOfFacilityIndex(int upgradeIndex) const;
  /// True only for the text "True"; anything else (absent, empty, damaged) reads as not installed.
  bool IsInstalled() const;
};

struct TovrenPlayerData {
  int tovrenId = 0;
  /// In the order of first install.
  std::vector<TovrenBuildingSlotPlayerData> tovrenBuildingSlotPlayerDatas;

  TovrenPlayerData() = default;
  explicit TovrenPlayerData(int id) : tovrenId(id) {}

  /// The first slot record with that id, or nullptr. Valid until the record changes.
  TovrenBuildingSlotPlayerData* GetSlotDataOf(int slotId);
  const TovrenBuildingSlotPlayerData* GetSlotDataOf(int slotId) const;
};

// Every member may be absent (it keeps its default). A saved value that is not text is kept as its
// JSON text and a track entry that is not a decimal position with a whole level is skipped, each
// with a warning; any other bad value refuses the whole town record (RecordReader.h).
void to_json(nlohmann::ordered_json& j, const TovrenBuildingSlotPlayerData& d);
void from_json(const nlohmann::ordered_json& j, TovrenBuildingSlotPlayerData& d);
void Read(const nlohmann::json& j, TovrenBuildingSlotPlayerData& d, engine::ReadContext& ctx);
void to_json(nlohmann::ordered_json& j, const TovrenPlayerData& d);
void from_json(const nlohmann::ordered_json& j, TovrenPlayerData& d);
void Read(const nlohmann::json& j, TovrenPlayerData& d, engine::ReadContext& ctx);

}  // namespace game
