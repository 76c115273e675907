/*
 * Reads a town's definition and the asset naming its template, reporting problems through the read
 * context. Building paths are resolved to loaded definitions during the read, so later lookups by
 * id only scan the finished list.
 */
#include "game/town/model/TovrenDataSO.h"

#include <set>

#include "engine/assets/JsonRead.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"

#include "game/town/model/BuildingTypes.h"

namespace game {

void TovrenDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // Comes before the loads below, which need the building types registered to create definitions
  // from their data.
  RegisterBuildingTypes();
  engine::ReadRequired(j, "tovrenId", tovrenId, ctx);
  if (tovrenId <= 0) ctx.FieldError("tovrenId must be above 0");
  engine::ReadOptional(j, "tovrenName", tovrenName, ctx);
  std::vector<std::string> paths;
  engine::ReadOptional(j, "installableBuildings", paths, ctx);
  // Together with the index scope below, ties an error to its list entry.
  auto listScope = ctx.Field("installableBuildings");
  installableBuildings.clear();
  std::set<int> ids;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    auto scope = ctx.Index(i);
    auto building = engine::Resources::Load<BaseCityBuildingDataSO>(paths[i]);
    if (!building) {
      ctx.FieldError("building '" + paths[i] + "' did not load");
      // Skipped entries leave no gap, so a position in installableBuildings can be lower than in
      // the data.
      continue;
    }
    // Slot records and missions name buildings by id; a repeated id would hide the later one.
    if (!ids.insert(building->buildingId).second)
      ctx.FieldError("buildingId " + std::to_string(building->buildingId) + " is used by an earlier building");
    // A building with a repeated id is reported but still listed; GetBuildingDataOf returns the
    // earlier one.
    installableBuildings.push_back(std::move(building));
  }
}

std::shared_ptr<const BaseCityBuildingDataSO> TovrenDataSO::GetBuildingDataOf(int buildingId) const {
  for (const auto& building : installableBuildings)
    if (building && building->buildingId == buildingId) return building;
  return nullptr;
}

void TovrenResourceDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  if (!engine::ReadRequired(j, "tovrenPrefab", tovrenPrefabPath, ctx)) return;
  // Checked first so an unknown path becomes a read error, with tovrenPrefab left unset and the
  // path kept for log lines.
  if (!engine::Templates::Has(tovrenPrefabPath)) {
    ctx.FieldError("no object template is registered at '" + tovrenPrefabPath + "'");
    return;
  }
  tovrenPrefab = engine::Templates::Get(tovrenPrefabPath);
}

}  // namespace game
