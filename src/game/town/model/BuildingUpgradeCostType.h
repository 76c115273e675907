// Kinds of upgrade-level cost; the numbers are fixed because screens and data name them.
#pragma once

namespace game {

enum class BuildingUpgradeCostType {
  None = 0,
  Currency = 1,
  Inventory_Item = 2,
};

}  // namespace game
