// Saved record shapes: readers tolerate absent fields and ignore unknown ones.
#include "game/foundation/save/PlayerRecords.h"

#include <cmath>
#include <string>

namespace game {
namespace {

template <class T>
void ReadIfPresent(const nlohmann::ordered_json& j, const char* name, T& out) {
  auto it = j.find(name);
  if (it != j.end() && !it->is_null()) out = it->template get<T>();
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const MainPlayerProgressData& d) {
  j = nlohmann::ordered_json::object();
  j["currentTovrenId"] = d.currentTovrenId;
  j["currentSavedTovrenDatas"] = d.currentSavedTovrenDatas;
}

void from_json(const nlohmann::ordered_json& j, MainPlayerProgressData& d) {
  d = MainPlayerProgressData{};
  ReadIfPresent(j, "currentTovrenId", d.currentTovrenId);
  ReadIfPresent(j, "currentSavedTovrenDatas", d.currentSavedTovrenDatas);
}

void to_json(nlohmann::ordered_json& j, const MissionPlayerData& d) {
  j = nlohmann::ordered_json::object();
  j["activeMissionIndices"] = d.activeMissionIndices;
  j["completedMissionIndices"] = d.completedMissionIndices;
  nlohmann::ordered_json progress = nlohmann::ordered_json::object();
  for (const auto& [position, value] : d.missionProgressData)
    progress[std::to_string(position)] = std::isfinite(value) ? value : 0.0f;
  j["missionProgressData"] = std::move(progress);
  j["unclaimedMissionIndices"] = d.unclaimedMissionIndices;
}

void from_json(const nlohmann::ordered_json& j, MissionPlayerData& d) {
  d = MissionPlayerData{};
  ReadIfPresent(j, "activeMissionIndices", d.activeMissionIndices);
  ReadIfPresent(j, "completedMissionIndices", d.completedMissionIndices);
  auto it = j.find("missionProgressData");
  if (it != j.end() && it->is_object()) {
    for (const auto& [key, value] : it->items()) d.missionProgressData[std::stoi(key)] = value.get<float>();
  }
  ReadIfPresent(j, "unclaimedMissionIndices", d.unclaimedMissionIndices);
}

void to_json(nlohmann::ordered_json& j, const GameStatsPlayerPersistantData&) { j = nlohmann::ordered_json::object(); }
void from_json(const nlohmann::ordered_json&, GameStatsPlayerPersistantData& d) { d = {}; }

}  // namespace game
