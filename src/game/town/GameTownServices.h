// The town's answers to the calls foundation and interface code make upward.
#pragma once

#include "game/foundation/services/UpperLayerServices.h"

namespace game {

/// Forwards to the town's managers (InventoryManager, IdleEarningsManager, TovrenLoader) and
/// slots; each call does nothing, or answers as for no town, when its manager does not exist.
/// Installed once when the game's scenes are registered.
class GameTownServices : public TownServices {
 public:
  bool HasInventory() const override;
  void SetLastCollectedItemId(int itemId) override;
  void SetLastCollectedItemCount(int count) override;
  float TotalIdleEarnings() const override;
  void FocusTownCameraOnSlot(BuildingSlot& slot) override;
  void TapBuildingInSlot(BuildingSlot& slot) override;
  void TapSlot(BuildingSlot& slot) override;
  void TapEveryResourceBuilding(ResourceBuildingKind kind) override;
};

}  // namespace game
