// The authored mission list, in the order missions are handed out.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/progression/missions/BaseMissionSO.h"

namespace game {

/// A mission's id in saved data and tracking is its index here. Data: "availableMissions", a list
/// whose entries are resource paths of mission assets ("Missions/Mission_01") or inline missions
/// with "$type". A path resolves to the shared asset, so a tutorial naming the same path sees the
/// same definition.
class MissionDataSO {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// Index of `mission` in the list; -1 when it is not there.
  int IndexOf(const BaseMissionSO* mission) const;

  std::vector<std::shared_ptr<BaseMissionSO>> availableMissions;
};

}  // namespace game
