// JSON form of the drill strip's record, member order fixed.
#include "game/minigames/drill/TilesData.h"

#include <cstdint>
#include <string>
#include <utility>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

bool ReadBool(const Json& j, const char* name, bool fallback) {
  auto it = j.find(name);
  if (it == j.end()) return fallback;
  if (!it->is_boolean())
    throw Json::type_error::create(302, std::string("\"") + name + "\" must be true or false, got " + it->dump(), &j);
  return it->get<bool>();
}

int ReadInt(const Json& j, const char* name, int fallback) {
  auto it = j.find(name);
  if (it == j.end()) return fallback;
  if (it->is_number_unsigned()) {
    const auto raw = it->get<std::uint64_t>();
    if (std::in_range<int>(raw)) return static_cast<int>(raw);
  } else if (it->is_number_integer()) {
    const auto raw = it->get<std::int64_t>();
    if (std::in_range<int>(raw)) return static_cast<int>(raw);
  }
  throw Json::type_error::create(302, std::string("\"") + name + "\" must be an integer in int range, got " + it->dump(),
                                 &j);
}

template <class T>
std::vector<T> ReadList(const Json& j, const char* name) {
  std::vector<T> out;
  auto it = j.find(name);
  if (it == j.end() || it->is_null()) return out;
  if (!it->is_array())
    throw Json::type_error::create(302, std::string("\"") + name + "\" must be an array, got " + it->dump(), &j);
  out.reserve(it->size());
  for (const Json& entry : *it) out.push_back(entry.get<T>());
  return out;
}

void RequireObject(const Json& j, const char* what) {
  if (!j.is_object()) throw Json::type_error::create(302, std::string(what) + " must be an object, got " + j.dump(), &j);
}

}  // namespace

SingleTile::SingleTile(int dirtCount) {
  if (dirtCount > 0) debrisStates.assign(static_cast<std::size_t>(dirtCount), DebrisState(false, false));
}

TilesData::TilesData(int Count, int dirtCount) {
  if (Count > 0) tiles.assign(static_cast<std::size_t>(Count), SingleTile(dirtCount));
  previousTileIndex = 0;
  lastTileIndex = Count > 0 ? Count - 1 : 0;
}

void to_json(Json& j, const DebrisState& data) {
  j = Json::object();
  j["isBreaked"] = data.isBreaked;
  j["isCollected"] = data.isCollected;
}

void from_json(const Json& j, DebrisState& data) {
  RequireObject(j, "a debris state");
  data.isBreaked = ReadBool(j, "isBreaked", false);
  data.isCollected = ReadBool(j, "isCollected", false);
}

void to_json(Json& j, const SingleTile& data) {
  j = Json::object();
  j["isTileClear"] = data.isTileClear;
  j["isAnyTileBreaked"] = data.isAnyTileBreaked;
  Json states = Json::array();
  for (const DebrisState& s : data.debrisStates) states.push_back(s);
  j["debrisStates"] = std::move(states);
}

void from_json(const Json& j, SingleTile& data) {
  RequireObject(j, "a tile row");
  SingleTile result;
  result.isTileClear = ReadBool(j, "isTileClear", false);
  result.isAnyTileBreaked = ReadBool(j, "isAnyTileBreaked", false);
  result.debrisStates = ReadList<DebrisState>(j, "debrisStates");
  data = std::move(result);
}

void to_json(Json& j, const TilesData& data) {
  j = Json::object();
  j["previousTileIndex"] = data.previousTileIndex;
  j["lastTileIndex"] = data.lastTileIndex;
  Json rows = Json::array();
  for (const SingleTile& row : data.tiles) rows.push_back(row);
  j["tiles"] = std::move(rows);
  j["extraClusters"] = data.extraClusters;
}

void from_json(const Json& j, TilesData& data) {
  RequireObject(j, "the tile record");
  TilesData result;
  result.previousTileIndex = ReadInt(j, "previousTileIndex", 0);
  result.lastTileIndex = ReadInt(j, "lastTileIndex", 0);
  result.tiles = ReadList<SingleTile>(j, "tiles");
  result.extraClusters = ReadInt(j, "extraClusters", 0);
  data = std::move(result);
}

}  // namespace game
