// Reading the authored mine layouts.
#include "game/minigames/mine/MineAreaDefaultDataSO.h"

#include "engine/assets/JsonRead.h"
#include "engine/assets/Resources.h"

namespace game {

// Reads the authored layouts from JSON and answers which cell list and which id an area uses.
// MineAreaDefaultDataSO reads the areas, each area reads its cells, and a cell reads or loads its
// hidden item; problems are reported through the ReadContext. The lookups fall back to the last
// authored list, or to repeatAreaId, for ids past the end.
void DefaultDataConfig::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "itemID", itemID, ctx);
  engine::ReadOptional(j, "level", level, ctx);
}

void MineCellDefaultData::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "cellId", cellId, ctx);
  // A missing or null entry leaves dataConfig null, meaning no hidden item.
  if (auto it = j.find("dataConfig"); it != j.end() && !it->is_null()) {
    auto field = ctx.Field("dataConfig");
    if (it->is_string()) {
      const auto& path = it->get_ref<const std::string&>();
      // A string names an asset loaded by path; an object is read in place and belongs to this
      // cell. A failed load is reported and leaves the cell without an item.
      dataConfig = engine::Resources::Load<DefaultDataConfig>(path);
      if (!dataConfig) ctx.FieldError("no item config at '" + path + "'");
    } else {
      auto inlineConfig = std::make_shared<DefaultDataConfig>();
      inlineConfig->Read(*it, ctx);
      dataConfig = std::move(inlineConfig);
    }
  }
  engine::ReadOptional(j, "canLockCell", canLockCell, ctx);
  engine::ReadOptional(j, "hasSpecialRoom", hasSpecialRoom, ctx);
  // Starts from the current value, so a missing field keeps the default type.
  int type = static_cast<int>(mineCellBlockType);
  engine::ReadOptional(j, "mineCellBlockType", type, ctx);
  mineCellBlockType = static_cast<MineCellBlockType>(type);
}

void MineAreaDefaultDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "repeatAreaId", repeatAreaId, ctx);
  auto it = j.find("areaData");
  if (it == j.end() || !it->is_array()) {
    ctx.MissingField("areaData");
    return;
  }
  auto field = ctx.Field("areaData");
  for (std::size_t i = 0; i < it->size(); ++i) {
    auto index = ctx.Index(i);
    // The list position serves as the id when none is given: a third entry without "areaId"
    // becomes area 2.
    int areaId = static_cast<int>(i);
    engine::ReadOptional((*it)[i], "areaId", areaId, ctx);
    CellList cells;
    engine::ReadRequired((*it)[i], "cells", cells, ctx);
    areaData.emplace_back(areaId, std::move(cells));
  }
}

const MineAreaDefaultDataSO::CellList& MineAreaDefaultDataSO::GetAreaDefaultData(int areaId) const {
  // Static, so the returned reference stays valid when nothing is authored.
  static const CellList kEmpty;
  for (const auto& [id, cells] : areaData)
    if (id == areaId) return cells;
  return areaData.empty() ? kEmpty : areaData.back().second;
}

// With 10 authored areas, ids up to 9 pass unchanged and 10 becomes repeatAreaId.
int MineAreaDefaultDataSO::ValiDateAreaId(int areaId) const { return areaId > AreaCount() - 1 ? repeatAreaId : areaId; }

int MineAreaDefaultDataSO::GetLastAreaId() const { return areaData.empty() ? 0 : areaData.back().first; }

}  // namespace game
