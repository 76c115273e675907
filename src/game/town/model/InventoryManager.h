// The player's amounts of town items, saved whole on every change, and the town's water capacity.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/event/Event.h"

#include "game/foundation/managers/Manager.h"
#include "game/town/model/InventoryItemContainer.h"
#include "game/town/model/InventoryPlayerData.h"

namespace game {

/// Singleton that outlives the town scene: the mini-games add what they win, costs spend it, and
/// the town reads it again on return. Any item id is accepted; configured ids are those of
/// `inventoryItems`. Amounts never go below 0 nor above INT_MAX. Main thread only.
class InventoryManager : public SerializedManager<InventoryManager> {
 public:
  /// (item id, the item's new amount): raised after every change, once the record is saved.
  using OnInventoryValueEvent = engine::Event<int, float>;
  /// (item id, capacity gained): raised only through RaiseOnInventoryCapacityAdd.
  using OnInventoryCapacityAddEvent = engine::Event<int, float>;

  static inline OnInventoryValueEvent onInventoryValueChanged;
  static inline OnInventoryCapacityAddEvent onInventoryCapacityAdd;

  /// Set in the scene before activation: the item assets, whose order is the order in which
  /// first-run entries are created. Read once when the manager wakes; empty entries are skipped.
  std::vector<std::shared_ptr<const InventoryItemContainer>> inventoryItems;

  /// Amount + `amount`, floored at 0; an id without entry gets one. Saves, then raises.
  void AddItem(int id, int amount);
  /// Stores max(0, `amount`); an id without entry gets one. Saves, then raises.
  void SetItem(int id, int amount);
  /// Takes |`amount`| away, floored at 0 (the sign is ignored). An id without entry is left alone:
  /// nothing is made, saved or raised.
  void UseItem(int id, int amount);
  /// Sets the town's water capacity (summed reservoir perks). NaN or infinity logs and keeps the old one.
  void SetWaterCapacity(float capacity);

  /// The first entry's amount for `id`; 0 when there is none.
  int GetInventoryItemAmount(int id) const;
  /// A copy of the first entry for `id`, or nullopt.
  std::optional<InventoryItemData> GetInventoryItemPlayerData(int id) const;
  /// The configured asset of `id` (the first one with that id), or nullptr.
  std::shared_ptr<const InventoryItemContainer> GetInventoryItemContainer(int id) const;
  /// Fixed names: 1 "Land Deed", 2 "Water", 3 "Electricity", 4 "Coal"; "" for any other id.
  static std::string GetInventoryName(int id);
  /// A copy of the whole record as it was last saved.
  InventoryPlayerData GetInventoryPlayerData() const { return inventoryPlayerData_; }
  /// Water capacity as set, in water units.
  float WaterCapacity() const { return waterCapacity_; }
  /// Water capacity truncated toward zero.
  int GetWaterCapacity() const;
  /// Whether the capacity is above the water held (a missing water entry counts as 0).
  bool CanCollectWater() const;
  /// GetWaterCapacity() minus the water held; negative when the player holds more than fits.
  int GetRemainingWaterCapacity() const;

  /// Raises onInventoryValueChanged when it has listeners.
  static void RaiseOnInventoryValueChanged(int inventoryId, float value);
  /// Raises onInventoryCapacityAdd when it has listeners.
  static void RaiseOnInventoryCapacityAdd(int inventoryId, float value);

  /// Item id won in the current or last mini-game visit; not saved, 0 at start.
  int LastCollectedItemId() const { return lastCollectedItemId_; }
  void SetLastCollectedItemId(int id) { lastCollectedItemId_ = id; }
  /// Amount collected in that visit; not saved, 0 at start.
  int LastCollectedItemCount() const { return lastCollectedItemCount_; }
  void SetLastCollectedItemCount(int count) { lastCollectedItemCount_ = count; }
  /// Water capacity gained by the last upgrade, shown once by the mini-game play view; not saved.
  float LastCapacityIncraseAmount() const { return lastCapacityIncraseAmount_; }
  void SetLastCapacityIncraseAmount(float amount) { lastCapacityIncraseAmount_ = amount; }

 protected:
  /// Maps the assets, reads the saved record and adds entries for configured items it lacks.
  void OnManagerAwake() override;
  void OnManagerDestroy() override;
  /// Answers the sprite lookup's question for an item's icon name.
  void OnInventoryIconRequested(int inventoryId, std::string& iconName);

 private:
  void Init();
  void LoadData();
  void CheckForNewInventoryDataAdd();
  void SaveData() const;
  /// Stores the clamped `amount` in the first entry of `id` (appending one when absent), saves, raises.
  void StoreAndNotify(int id, long long amount);
  InventoryItemData* FindEntry(int id);
  const InventoryItemData* FindEntry(int id) const;

  InventoryPlayerData inventoryPlayerData_;
  std::map<int, std::shared_ptr<const InventoryItemContainer>> inventoryItemContainers_;
  int lastCollectedItemId_ = 0;
  int lastCollectedItemCount_ = 0;
  float waterCapacity_ = 0.0f;
  float lastCapacityIncraseAmount_ = 0.0f;
};

}  // namespace game
