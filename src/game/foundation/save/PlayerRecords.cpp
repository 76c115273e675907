// Saved record shapes: every field may be absent (it keeps its default); unknown ones are ignored.
#include "game/foundation/save/PlayerRecords.h"

#include <cmath>
#include <string>

#include "engine/assets/JsonRead.h"

#include "game/foundation/save/RecordReader.h"

namespace game {

// Converts three saved record types to and from JSON. The to_json functions write each field,
// defaults included, while from_json goes through ReadRecordOrThrow for the records that have
// fields, so one bad field throws and leaves the target as it was. A field added to a record needs
// a line in both its to_json and its Read, under the same name.
void to_json(nlohmann::ordered_json& j, const MainPlayerProgressData& d) {
  j = nlohmann::ordered_json::object();
  j["currentTovrenId"] = d.currentTovrenId;
  j["currentSavedTovrenDatas"] = d.currentSavedTovrenDatas;
}

void Read(const nlohmann::json& j, MainPlayerProgressData& d, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "currentTovrenId", d.currentTovrenId, ctx);
  engine::ReadOptional(j, "currentSavedTovrenDatas", d.currentSavedTovrenDatas, ctx);
}

void from_json(const nlohmann::ordered_json& j, MainPlayerProgressData& d) {
  ReadRecordOrThrow(j, d, "MainPlayerProgressData");
}

void to_json(nlohmann::ordered_json& j, const MissionPlayerData& d) {
  j = nlohmann::ordered_json::object();
  j["activeMissionIndices"] = d.activeMissionIndices;
  j["completedMissionIndices"] = d.completedMissionIndices;
  // Built by hand because the library would write a map with int keys as an array of pairs;
  // position 12 becomes the member "12".
  nlohmann::ordered_json progress = nlohmann::ordered_json::object();
  // JSON has no NaN or infinity and the library would dump them as null, so such progress is saved
  // as 0.
  for (const auto& [position, value] : d.missionProgressData)
    progress[std::to_string(position)] = std::isfinite(value) ? value : 0.0f;
  j["missionProgressData"] = std::move(progress);
  j["unclaimedMissionIndices"] = d.unclaimedMissionIndices;
}

void Read(const nlohmann::json& j, MissionPlayerData& d, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "activeMissionIndices", d.activeMissionIndices, ctx);
  engine::ReadOptional(j, "completedMissionIndices", d.completedMissionIndices, ctx);
  engine::ReadOptional(j, "missionProgressData", d.missionProgressData, ctx);
  engine::ReadOptional(j, "unclaimedMissionIndices", d.unclaimedMissionIndices, ctx);
}

void from_json(const nlohmann::ordered_json& j, MissionPlayerData& d) { ReadRecordOrThrow(j, d, "MissionPlayerData"); }

void to_json(nlohmann::ordered_json& j, const GameStatsPlayerPersistantData&) { j = nlohmann::ordered_json::object(); }
void Read(const nlohmann::json&, GameStatsPlayerPersistantData&, engine::ReadContext&) {}
// Accepts JSON of whatever shape and never throws, unlike the other two records.
void from_json(const nlohmann::ordered_json&, GameStatsPlayerPersistantData& d) { d = {}; }

}  // namespace game
