// Install requirement: another building must already stand in the town (finished or under construction).
#pragma once

#include <cstdint>
#include <functional>

#include "game/town/model/BaseBuildingRequirement.h"

namespace game {

/// Data: "$type": "BuildingIdInstallationRequirement", "installedBuildingRequirement" (a building id)
/// required. Whether a building is placed is the town's knowledge: the town manager installs the query
/// with SetInstalledBuildingQuery when it is created and clears it when it goes. Without a query the
/// requirement logs once and reads as not met.
class BuildingIdInstallationRequirement : public BaseBuildingRequirement {
 public:
  /// True when a building with that id has a slot record in the loaded town.
  using InstalledBuildingQuery = std::function<bool(int buildingId)>;

  /// Replaces the process-wide query; an empty function clears it. Main thread only.
  static void SetInstalledBuildingQuery(InstalledBuildingQuery query);
  /// Whether a query is installed.
  static bool HasInstalledBuildingQuery();

  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  bool IsBuildingRequirementMet() const override;
  /// No icon: the screen names the building instead.
  CommonSpriteHandler::SpritePtr GetRequirementSprite() const override { return nullptr; }
  int GetRequirementAmount() const override { return 0; }
  BuildingRequirementType GetRequirementType() const override {
    return BuildingRequirementType::Building_Structure_Installation;
  }

  std::int32_t installedBuildingRequirement = 0;
};

}  // namespace game
