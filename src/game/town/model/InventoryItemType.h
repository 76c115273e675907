// Ids of the town's collectable items; every inventory call addresses an item by one of these.
#pragma once

namespace game {

/// The numbers are the item ids stored in saved records and item assets.
enum class InventoryItemType {
  None = 0,
  Land_Deeds = 1,
  Water = 2,
  Electricity = 3,
  Coal = 4,
};

}  // namespace game
