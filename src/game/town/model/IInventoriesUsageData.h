// Capability of a building definition that names the inventory items it works with.
#pragma once

#include <vector>

namespace game {

class IInventoriesUsageData {
 public:
  virtual ~IInventoriesUsageData() = default;
  /// Inventory item ids (1 land deeds, 2 water, 3 electricity, 4 coal), in data order.
  virtual std::vector<int> GetInventoryIds() const = 0;
};

}  // namespace game
