// Saved town records: written in field order, read tolerantly.
#include "game/town/model/TovrenPlayerData.h"

#include <charconv>

#include "engine/core/Log.h"

namespace game {
namespace {

template <class T>
void ReadIfPresent(const nlohmann::ordered_json& j, const char* name, T& out) {
  auto it = j.find(name);
  if (it != j.end() && !it->is_null()) out = it->template get<T>();
}

}  // namespace

std::string TovrenBuildingSlotPlayerData::GetBuildingPersistantDataOfKey(const std::string& dataKey) const {
  auto it = buildingPersistantData.find(dataKey);
  return it == buildingPersistantData.end() ? std::string() : it->second;
}

bool TovrenBuildingSlotPlayerData::RemoveBuildingPersistantDataKey(const std::string& dataKey) {
  return buildingPersistantData.erase(dataKey) > 0;
}

int TovrenBuildingSlotPlayerData::GetBuildingUpgradeLevelOfFacilityIndex(int upgradeIndex) const {
  auto it = buildingFacilityUpgradesData.find(upgradeIndex);
  return it == buildingFacilityUpgradesData.end() ? 0 : it->second;
}

bool TovrenBuildingSlotPlayerData::IsInstalled() const {
  return GetBuildingPersistantDataOfKey(IS_INSTALLED_KEY) == "True";
}

TovrenBuildingSlotPlayerData* TovrenPlayerData::GetSlotDataOf(int slotId) {
  for (auto& s : tovrenBuildingSlotPlayerDatas)
    if (s.tovrenSlotId == slotId) return &s;
  return nullptr;
}

const TovrenBuildingSlotPlayerData* TovrenPlayerData::GetSlotDataOf(int slotId) const {
  for (const auto& s : tovrenBuildingSlotPlayerDatas)
    if (s.tovrenSlotId == slotId) return &s;
  return nullptr;
}

void to_json(nlohmann::ordered_json& j, const TovrenBuildingSlotPlayerData& d) {
  j = nlohmann::ordered_json::object();
  j["tovrenSlotId"] = d.tovrenSlotId;
  j["tovrenSlotBuildingTypeId"] = d.tovrenSlotBuildingTypeId;
  j["tovrenSlotBuildingStructureTypeId"] = d.tovrenSlotBuildingStructureTypeId;
  j["tovrenSlotBuildingId"] = d.tovrenSlotBuildingId;
  nlohmann::ordered_json persistant = nlohmann::ordered_json::object();
  for (const auto& [key, value] : d.buildingPersistantData) persistant[key] = value;
  j["buildingPersistantData"] = std::move(persistant);
  nlohmann::ordered_json levels = nlohmann::ordered_json::object();
  for (const auto& [index, level] : d.buildingFacilityUpgradesData) levels[std::to_string(index)] = level;
  j["buildingFacilityUpgradesData"] = std::move(levels);
}

void from_json(const nlohmann::ordered_json& j, TovrenBuildingSlotPlayerData& d) {
  d = TovrenBuildingSlotPlayerData{};
  ReadIfPresent(j, "tovrenSlotId", d.tovrenSlotId);
  ReadIfPresent(j, "tovrenSlotBuildingTypeId", d.tovrenSlotBuildingTypeId);
  ReadIfPresent(j, "tovrenSlotBuildingStructureTypeId", d.tovrenSlotBuildingStructureTypeId);
  ReadIfPresent(j, "tovrenSlotBuildingId", d.tovrenSlotBuildingId);
  if (auto it = j.find("buildingPersistantData"); it != j.end() && it->is_object()) {
    for (const auto& [key, value] : it->items()) {
      // A damaged value that is not text (true, 1) is kept as its JSON text, which reads as
      // not installed rather than failing the whole town record.
      d.buildingPersistantData[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  }
  if (auto it = j.find("buildingFacilityUpgradesData"); it != j.end() && it->is_object()) {
    for (const auto& [key, value] : it->items()) {
      int index = 0;
      auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
      if (ec != std::errc() || ptr != key.data() + key.size() || !value.is_number_integer()) {
        engine::Log::Warning("TovrenPData: upgrade entry '" + key + "' of slot " + std::to_string(d.tovrenSlotId) +
                             " is not a track position with a whole level; skipped");
        continue;
      }
      d.buildingFacilityUpgradesData[index] = value.get<int>();
    }
  }
}

void to_json(nlohmann::ordered_json& j, const TovrenPlayerData& d) {
  j = nlohmann::ordered_json::object();
  j["tovrenId"] = d.tovrenId;
  nlohmann::ordered_json slots = nlohmann::ordered_json::array();
  for (const auto& s : d.tovrenBuildingSlotPlayerDatas) slots.push_back(s);
  j["tovrenBuildingSlotPlayerDatas"] = std::move(slots);
}

void from_json(const nlohmann::ordered_json& j, TovrenPlayerData& d) {
  d = TovrenPlayerData{};
  ReadIfPresent(j, "tovrenId", d.tovrenId);
  if (auto it = j.find("tovrenBuildingSlotPlayerDatas"); it != j.end() && it->is_array()) {
    for (const auto& s : *it) d.tovrenBuildingSlotPlayerDatas.push_back(s.get<TovrenBuildingSlotPlayerData>());
  }
}

}  // namespace game
