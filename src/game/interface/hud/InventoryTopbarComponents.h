// Top-bar counter of a town item (land deeds, water, electricity, coal), with the water capacity.
#pragma once

#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/assets/Templates.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/interface/hud/BaseTopbarComponents.h"

namespace game {

class BuildingSlot;
class PlusNumberEffectUI;

/// While enabled it hears the inventory's value changes (counting to the new amount over 0.65 s),
/// the town's water-capacity rises (the plus-number effect) and building upgrades (a refresh).
/// Water (item 2) shows "amount/capacity".
class InventoryTopbarComponents : public BaseTopbarComponents {
 public:
  /// InventoryItemType value: 1 land deeds, 2 water, 3 electricity, 4 coal.
  int inventoryItemId = 0;
  engine::Handle<engine::ui::Text> inventoryItemText;
  /// The icon; other screens fly items to it.
  engine::Handle<engine::ui::Image> inventoryItemImage;
  /// Kept for scene data; no operation reads it.
  engine::Handle<engine::Transform> endTransform;
  /// Punch the icon and raise the gain toast on each count (the drill game's counters only).
  bool isToastMessage = false;
  /// Template of the plus-number effect (its root carries PlusNumberEffectUI); may be null.
  std::shared_ptr<const engine::Template> plusNumberEffectUI;
  /// The drill game's gain toast, called with the whole gain of a count while `isToastMessage`
  /// is set and the icon rests; unset, no toast is raised.
  std::function<void(int)> createToastMessage;

  int InventoryItemId() const { return inventoryItemId; }
  engine::ui::Image* InventoryItemImage() const { return inventoryItemImage.Get(); }
  /// The amount shown, or the target of the running count.
  float InventoryItemValue() const { return inventoryItemValue_; }

  /// Stores `value` and shows it at once.
  virtual void SetInventoryValue(float value);
  /// Count request: a negative `target` means the held amount; without `animate` it is shown at
  /// once. A count starts from the stored value (the previous target).
  void SetInventoryValue(bool animate, float animTime, int target);
  /// Adds `amount` to the shown value at once (plain number, also for water); with `isLastObject`
  /// then shows the true amount.
  void SetCurrencyAmount(int amount, bool isLastObject);
  /// Refresh: a reservoir standing in `buildingSlot` sets the town's water capacity first; then
  /// the held amount is shown at once and the icon is set. `buildingSlot` may be null.
  void SetView(BuildingSlot* buildingSlot);
  /// Capacity-rise listener: plays a plus-number effect at this counter when `inventoryId` is its
  /// item and a template is set.
  void InventoryManager_onInventoryItemAdded(int inventoryId, float value);
  /// Unregistered copies of the currency counters' listeners; nothing calls them.
  void SetAndAnimateCurrencyAmount(float value);
  virtual void SetDeductedCurrencyValue(float value, glm::vec3 position);

  virtual void RegisterInventoryItemEvent();
  virtual void DeRegisterInventoryEvent();

 protected:
  void OnEnableHook() override;
  void OnDisableHook() override;

 private:
  void OnInventoryValueChanged(int inventoryId, float value);
  void Show(double value);
  static int HeldAmount(int id);

  float inventoryItemValue_ = 0;
};

}  // namespace game
