// JSON form of the drill strip's record, member order fixed.
#include "game/minigames/drill/TilesData.h"

#include <utility>

#include "engine/assets/JsonRead.h"

#include "game/foundation/save/RecordReader.h"

namespace game {

using Json = nlohmann::ordered_json;

// Builds fresh rows and converts the strip's record to and from JSON. Writing nests: the strip's
// to_json pushes rows, whose own to_json pushes pieces. Reading enters at from_json, which passes
// through ReadRecordOrThrow, while the Read overloads name the members. Each key is spelled once
// in to_json and once in Read, and the two must match or the member falls back to its default.
SingleTile::SingleTile(int dirtCount) {
  if (dirtCount > 0) debrisStates.assign(static_cast<std::size_t>(dirtCount), DebrisState(false, false));
}

// Five rows give a window of 0..4. A count of zero or less gives no rows and leaves both indices
// at 0.
TilesData::TilesData(int Count, int dirtCount) {
  if (Count > 0) tiles.assign(static_cast<std::size_t>(Count), SingleTile(dirtCount));
  previousTileIndex = 0;
  lastTileIndex = Count > 0 ? Count - 1 : 0;
}

void to_json(Json& j, const DebrisState& data) {
  // ordered_json keeps insertion order, so the order of these assignments is the order in the
  // stored text.
  j = Json::object();
  j["isBreaked"] = data.isBreaked;
  j["isCollected"] = data.isCollected;
}

void Read(const nlohmann::json& j, DebrisState& data, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "isBreaked", data.isBreaked, ctx);
  engine::ReadOptional(j, "isCollected", data.isCollected, ctx);
}

void from_json(const Json& j, DebrisState& data) { ReadRecordOrThrow(j, data, "DebrisState"); }

void to_json(Json& j, const SingleTile& data) {
  j = Json::object();
  j["isTileClear"] = data.isTileClear;
  j["isAnyTileBreaked"] = data.isAnyTileBreaked;
  // Created as an array up front so that a row without pieces is written as [] and not as null.
  Json states = Json::array();
  for (const DebrisState& s : data.debrisStates) states.push_back(s);
  j["debrisStates"] = std::move(states);
}

void Read(const nlohmann::json& j, SingleTile& data, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "isTileClear", data.isTileClear, ctx);
  engine::ReadOptional(j, "isAnyTileBreaked", data.isAnyTileBreaked, ctx);
  // The number of pieces is not checked here; Tile::Init fills up a list shorter than its
  // clusters.
  engine::ReadOptional(j, "debrisStates", data.debrisStates, ctx);
}

void from_json(const Json& j, SingleTile& data) { ReadRecordOrThrow(j, data, "SingleTile"); }

void to_json(Json& j, const TilesData& data) {
  j = Json::object();
  j["previousTileIndex"] = data.previousTileIndex;
  j["lastTileIndex"] = data.lastTileIndex;
  Json rows = Json::array();
  // Each push converts the row through the SingleTile overload above.
  for (const SingleTile& row : data.tiles) rows.push_back(row);
  j["tiles"] = std::move(rows);
  j["extraClusters"] = data.extraClusters;
}

// Takes the indices as stored, without comparing them with the rows. TileManager::MendWindow does
// that after loading.
void Read(const nlohmann::json& j, TilesData& data, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "previousTileIndex", data.previousTileIndex, ctx);
  engine::ReadOptional(j, "lastTileIndex", data.lastTileIndex, ctx);
  engine::ReadOptional(j, "tiles", data.tiles, ctx);
  engine::ReadOptional(j, "extraClusters", data.extraClusters, ctx);
}

void from_json(const Json& j, TilesData& data) { ReadRecordOrThrow(j, data, "TilesData"); }

}  // namespace game
