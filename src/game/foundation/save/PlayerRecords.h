// Saved record shapes owned by the saved-game registry: progress, missions and game stats.
#pragma once

#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// "MainPlayerProgressData": the town loaded at start and the towns whose records exist.
struct MainPlayerProgressData {
  int currentTovrenId = 0;
  std::vector<int> currentSavedTovrenDatas;
  friend bool operator==(const MainPlayerProgressData&, const MainPlayerProgressData&) = default;
};
void to_json(nlohmann::ordered_json& j, const MainPlayerProgressData& d);
void from_json(const nlohmann::ordered_json& j, MainPlayerProgressData& d);
void Read(const nlohmann::json& j, MainPlayerProgressData& d, engine::ReadContext& ctx);

/// "MissionPlayerData": positions in the mission list asset, and progress by position.
struct MissionPlayerData {
  std::vector<int> activeMissionIndices;
  std::vector<int> completedMissionIndices;
  std::map<int, float> missionProgressData;  // JSON object keyed by the decimal position
  /// Completed missions whose reward was not claimed yet, so a restart offers them again. Added
  /// after the first three: a record without it reads as none left to claim.
  std::vector<int> unclaimedMissionIndices;
  friend bool operator==(const MissionPlayerData&, const MissionPlayerData&) = default;
};
void to_json(nlohmann::ordered_json& j, const MissionPlayerData& d);
void from_json(const nlohmann::ordered_json& j, MissionPlayerData& d);
void Read(const nlohmann::json& j, MissionPlayerData& d, engine::ReadContext& ctx);

/// "GameStatsPlayerData": no fields yet; stored as an empty object.
struct GameStatsPlayerPersistantData {
  friend bool operator==(const GameStatsPlayerPersistantData&, const GameStatsPlayerPersistantData&) = default;
};
void to_json(nlohmann::ordered_json& j, const GameStatsPlayerPersistantData& d);
void from_json(const nlohmann::ordered_json& j, GameStatsPlayerPersistantData& d);
void Read(const nlohmann::json& j, GameStatsPlayerPersistantData& d, engine::ReadContext& ctx);

}  // namespace game
