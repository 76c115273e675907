// The town's answers to the calls foundation and interface code make upward.
#pragma once

#include "game/foundation/services/UpperLayerServices.h"

namespace game {

/// Forwards to the town's managers (InventoryManager, IdleEarningsManager, TovrenLoader, TovrenManager) and
/// slots; each call does nothing, or answers as for no town, when its manager does not exist.
/// Installed once when the game's scenes are registered.
class GameTownServices : public TownServices {
 public:
  bool HasInventory() const override;
  void SetLastCollectedItemId(int itemId) override;
  void SetLastCollectedItemCount(int count) override;
  void SetInventoryItem(int itemId, int amount) override;
  std::optional<int> InventoryItemAmount(int itemId) const override;
  int LastCollectedItemId() const override;
  int LastCollectedItemCount() const override;
  float LastCapacityIncreaseAmount() const override;
  void SetLastCapacityIncreaseAmount(float amount) override;
  std::optional<IdleEarningsReport> IdleEarnings() const override;
  float TovrenTimeScale() const override;
  void SetTovrenTimeScale(float timeScale) override;
  void FocusTownCameraOnSlot(BuildingSlot& slot) override;
  void TapBuildingInSlot(BuildingSlot& slot) override;
  void TapSlot(BuildingSlot& slot) override;
  void TapEveryResourceBuilding(ResourceBuildingKind kind) override;
};

}  // namespace game
