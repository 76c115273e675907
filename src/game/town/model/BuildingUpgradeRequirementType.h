// Kinds of upgrade-level requirement; no concrete requirement exists yet, so only None.
#pragma once

namespace game {

enum class BuildingUpgradeRequirementType {
  None = 0,
};

}  // namespace game
