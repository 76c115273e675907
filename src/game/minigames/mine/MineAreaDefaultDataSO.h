// Authored layouts of the mine's areas: each cell's material, lock cloud, room and hidden item.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/minigames/mine/MineTypes.h"

namespace game {

/// A hidden item: its mine item id and level. A data asset of its own, shared by many cells.
/// Data: "itemID", "level".
struct DefaultDataConfig {
  int itemID = 0;
  int level = 1;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// One authored cell. Data: "cellId" (not read by the game), "dataConfig" (a resource path of a
/// DefaultDataConfig, an inline object, or null), "canLockCell", "hasSpecialRoom",
/// "mineCellBlockType" (0..3).
struct MineCellDefaultData {
  int cellId = 0;
  std::shared_ptr<const DefaultDataConfig> dataConfig;
  bool canLockCell = false;
  bool hasSpecialRoom = false;
  MineCellBlockType mineCellBlockType = MineCellBlockType::NONE;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// Data: "repeatAreaId", "areaData": a list of {"areaId", "cells": [...]} in authored order
/// (ids 0, 1, 2, ...). Every area lists its cells in the area template's order (row by row).
class MineAreaDefaultDataSO {
 public:
  using CellList = std::vector<MineCellDefaultData>;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  int RepeatAreaId() const { return repeatAreaId; }
  /// The authored list of `areaId`; an id that is not authored gets the last authored list
  /// (an empty list when nothing is authored).
  const CellList& GetAreaDefaultData(int areaId) const;
  /// `repeatAreaId` when `areaId` > the number of authored areas − 1, else `areaId`.
  int ValiDateAreaId(int areaId) const;
  /// The id of the last authored area; 0 when none.
  int GetLastAreaId() const;
  int AreaCount() const { return static_cast<int>(areaData.size()); }

  int repeatAreaId = 0;
  std::vector<std::pair<int, CellList>> areaData;
};

}  // namespace game
