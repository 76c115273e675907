// Install requirement on another building being placed.
#include "game/town/model/BuildingIdInstallationRequirement.h"

#include <utility>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// Answers whether a building is placed by asking one callback shared by all requirements in the
// process. The callback lives in a function-local static, built on first use, so it exists however
// early it is set or asked for. Until one is installed, every requirement reads as not met.
BuildingIdInstallationRequirement::InstalledBuildingQuery& Query() {
  static BuildingIdInstallationRequirement::InstalledBuildingQuery query;
  return query;
}

// Shared by all instances, so only the first building id asked about is named in the log.
bool loggedNoQuery = false;

}  // namespace

void BuildingIdInstallationRequirement::SetInstalledBuildingQuery(InstalledBuildingQuery query) {
  Query() = std::move(query);
  // Clearing the query also re-arms the message, so each period without a town logs once.
  loggedNoQuery = false;
}

bool BuildingIdInstallationRequirement::HasInstalledBuildingQuery() { return static_cast<bool>(Query()); }

void BuildingIdInstallationRequirement::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "installedBuildingRequirement", installedBuildingRequirement, ctx);
}

bool BuildingIdInstallationRequirement::IsBuildingRequirementMet() const {
  const auto& query = Query();
  if (!query) {
    if (!loggedNoQuery) {
      loggedNoQuery = true;
      engine::Log::Error("BuildingIdInstallationRequirement: no town is loaded to ask whether building " +
                         std::to_string(installedBuildingRequirement) + " is placed; treated as not met");
    }
    return false;
  }
  try {
    return query(installedBuildingRequirement);
  } catch (const std::exception& e) {
    // Unlike the missing query, this is logged on every failing call.
    engine::Log::Error(std::string("BuildingIdInstallationRequirement: the town query failed: ") + e.what());
    return false;
  }
}

}  // namespace game
