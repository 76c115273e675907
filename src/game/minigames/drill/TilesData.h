// The drill strip's saved record: one row per tile row reached, one piece per cluster of a row.
#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// One cluster of a row: broken loose, and (once broken) sucked up.
struct DebrisState {
  DebrisState() = default;
  DebrisState(bool isBreaked, bool isCollected) : isBreaked(isBreaked), isCollected(isCollected) {}

  bool isBreaked = false;
  bool isCollected = false;
};

/// One tile row. `debrisStates` follows the tile's cluster order.
struct SingleTile {
  SingleTile() = default;
  /// A fresh row of `dirtCount` intact pieces.
  explicit SingleTile(int dirtCount);

  /// The whole row is cleared and shows no clusters. The game never sets it.
  bool isTileClear = false;
  /// At least one cluster of the row has been broken.
  bool isAnyTileBreaked = false;
  std::vector<DebrisState> debrisStates;
};

/// The whole strip under "TileData": row 0 is at the surface; the list only grows.
struct TilesData {
  TilesData() = default;
  /// `Count` fresh rows of `dirtCount` pieces each, the window over rows 0 … Count − 1.
  TilesData(int Count, int dirtCount);

  /// Top row of the window.
  int previousTileIndex = 0;
  /// Bottom row of the window.
  int lastTileIndex = 0;
  std::vector<SingleTile> tiles;
  /// Always 0; kept for the saved shape.
  int extraClusters = 0;
};

// Written in the member order above. The record reader (RecordReader.h) takes every member with its
// default when absent and ignores unknown keys; a member of the wrong type refuses the whole record.
void to_json(nlohmann::ordered_json& j, const DebrisState& data);
void from_json(const nlohmann::ordered_json& j, DebrisState& data);
void Read(const nlohmann::json& j, DebrisState& data, engine::ReadContext& ctx);
void to_json(nlohmann::ordered_json& j, const SingleTile& data);
void from_json(const nlohmann::ordered_json& j, SingleTile& data);
void Read(const nlohmann::json& j, SingleTile& data, engine::ReadContext& ctx);
void to_json(nlohmann::ordered_json& j, const TilesData& data);
void from_json(const nlohmann::ordered_json& j, TilesData& data);
void Read(const nlohmann::json& j, TilesData& data, engine::ReadContext& ctx);

}  // namespace game
