// A town's editor data: its id, name and the buildings it offers, and the asset that holds its template.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/town/model/BaseCityBuildingDataSO.h"

namespace engine {
struct Template;
}

namespace game {

/// Data: "tovrenId" (> 0) required, "tovrenName", "installableBuildings" (resource paths of
/// building definitions, in the order the build screen offers them).
class TovrenDataSO {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// The first installable building with that id, or nullptr.
  std::shared_ptr<const BaseCityBuildingDataSO> GetBuildingDataOf(int buildingId) const;

  int tovrenId = 0;
  std::string tovrenName;
  std::vector<std::shared_ptr<const BaseCityBuildingDataSO>> installableBuildings;
};

/// The asset loaded by path "Tovrens/Tovren_{id}/Tovren_{id}". Data: "tovrenPrefab", the path of the
/// town's registered object template (whose root carries a Tovren).
class TovrenResourceDataSO {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  std::shared_ptr<const engine::Template> tovrenPrefab;
  /// The template path as written in the data (for log lines).
  std::string tovrenPrefabPath;
};

}  // namespace game
