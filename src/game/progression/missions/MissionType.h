// The five kinds of mission goal. The numbers are written in data.
#pragma once

namespace game {

/// Numbers are fixed: append, never renumber.
enum class MissionType {
  AddComponent = 0,
  UpgradeComponent = 1,
  CollectResource = 2,
  CollectCurrency = 3,
  BuildBuilding = 4
};

}  // namespace game
