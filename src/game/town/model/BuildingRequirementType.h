// Kinds of building install requirement; the numbers are fixed because screens and data name them.
#pragma once

namespace game {

enum class BuildingRequirementType {
  None = 0,
  Currency = 1,
  Building_Structure_Installation = 2,
};

}  // namespace game
