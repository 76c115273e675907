// The upgrade tracks of one building; a track's position in the list keys its saved level.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/town/model/BaseBuildingUpgradeDataSO.h"

namespace game {

/// Written inline in a building asset: {"buildingUpgrades": ["Buildings/Upgrades/House/Cottage_Rooms", ...]},
/// each entry the resource path of a track asset, loaded while the building is read (a track that fails
/// to load is an error of the building's field). Reordering the list after saves exist moves saved
/// levels to other tracks, so tracks are only ever appended.
class BuildingUpgradesDataSO {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// The first track with that componentId, or nullptr.
  std::shared_ptr<const BaseBuildingUpgradeDataSO> GetBuildingUpgrade(int upgradeID) const;
  /// Position of the first track with that componentId, −1 when none.
  int GetIndexOfUpgradeDataSO(int upgradeID) const;
  /// Position of that very track object, −1 when it is not in this list (another building's track).
  int GetIndexOfUpgradeDataSO(const BaseBuildingUpgradeDataSO* upgrade) const;
  /// Sum of the level counts of all tracks (the upgrade screen's progress denominator).
  int GetTotalUpgradeCounts() const;

  std::vector<std::shared_ptr<const BaseBuildingUpgradeDataSO>> buildingUpgrades;
};

}  // namespace game
