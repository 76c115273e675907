// Item counter: listens to the inventory and the town, counts in whole numbers.
#include "game/interface/hud/InventoryTopbarComponents.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/interface/hud/PlusNumberEffectUI.h"
#include "game/town/buildings/BaseCityBuilding.h"  // layer-exception: an item counter reads the reservoir's capacity from the upgraded building
#include "game/town/buildings/BuildingSlot.h"  // layer-exception: an item counter hears the town's building-upgraded event, which passes the slot
#include "game/town/buildings/ResourceCommunityBuilding.h"  // layer-exception: an item counter tells the water reservoir from other buildings
#include "game/town/model/InventoryItemType.h"  // layer-exception: items are addressed by the town's InventoryItemType ids
#include "game/town/model/InventoryManager.h"  // layer-exception: an item counter shows and hears the town's inventory
#include "game/town/model/TovrenManager.h"  // layer-exception: an item counter hears the town's water-capacity and building-upgraded events

namespace game {
namespace {

// Keeps one number on screen in step with one inventory item. Value changes and refreshes end in
// one of the two SetInventoryValue overloads: the float one stores and shows at once, the other
// counts there through Show. Both share inventoryItemValue_, which holds the target and not the
// figure a running count has reached. Listeners are added on enable and removed on disable, and
// enabling also refreshes, because changes in between were not heard. A capacity rise takes a
// separate path: it spawns a plus-number effect and leaves the stored value alone.
constexpr int kWaterId = static_cast<int>(InventoryItemType::Water);
constexpr float kIconPunch = 0.2f;
constexpr float kIconPunchSeconds = 0.2f;

// Turns an event's float into a count target. NaN, infinities, values of -1 or less and values too
// large for int give -1, which the count request takes as "use the held amount". 12.9 gives 12,
// and -0.5 gives 0, because trunc yields negative zero and that passes the >= 0 test. The literal
// 2147483647.0f rounds up to 2147483648, so the strict < keeps out the first float that would
// overflow the cast.
int TargetOf(float value) {
  const float whole = std::trunc(value);
  return std::isfinite(whole) && whole >= 0 && whole < 2147483647.0f ? static_cast<int>(whole) : -1;
}

}  // namespace

int InventoryTopbarComponents::HeldAmount(int id) {
  InventoryManager* inventory = InventoryManager::Instance();
  return inventory ? inventory->GetInventoryItemAmount(id) : 0;
}

void InventoryTopbarComponents::Show(double value) {
  engine::ui::Text* text = inventoryItemText.Get();
  if (!text) return;
  if (inventoryItemId == kWaterId) {
    InventoryManager* inventory = InventoryManager::Instance();
    const int capacity = inventory ? inventory->GetWaterCapacity() : 0;
    // Before the town has a reservoir there is no capacity to show: "0/0" would read as full.
    text->SetText(capacity > 0 ? engine::Format("{0}/{1}", WholeNumberText(value), capacity) : WholeNumberText(value));
  } else {
    text->SetText(WholeNumberText(value));
  }
}

void InventoryTopbarComponents::SetInventoryValue(float value) {
  inventoryItemValue_ = value;
  Show(value);
}

void InventoryTopbarComponents::SetInventoryValue(bool animate, float animTime, int target) {
  const float end = static_cast<float>(target < 0 ? HeldAmount(inventoryItemId) : target);
  if (!animate) {
    SetInventoryValue(end);
    return;
  }
  const double start = inventoryItemValue_;
  // Both ends are captured by value, since inventoryItemValue_ is set to the target below without
  // waiting for the count. From 10 to 20, t = 0.25 hands Show 12.5.
  StartCount(animTime, [this, start, end](float t) { Show(start + (end - start) * t); });
  engine::ui::Image* icon = inventoryItemImage.Get();
  // Only an icon at exactly scale one starts a punch and a toast, so a request that finds it
  // mid-punch adds neither. The completion below sets exactly one again; a small remainder would
  // fail this test from then on.
  if (isToastMessage && icon && icon->transform().localScale() == glm::vec3(1)) {
    engine::Handle<engine::Transform> iconTransform(&icon->transform());
    engine::Tweens::PunchScale(icon->transform(), glm::vec3(kIconPunch), kIconPunchSeconds, 10, 1.0f)
        .OnComplete([iconTransform] {
          if (engine::Transform* t = iconTransform.Get()) t->SetLocalScale(glm::vec3(1));
        });
    if (createToastMessage) createToastMessage(static_cast<int>(end - static_cast<float>(start)));
  }
  inventoryItemValue_ = end;
}

void InventoryTopbarComponents::SetCurrencyAmount(int amount, bool isLastObject) {
  inventoryItemValue_ += static_cast<float>(amount);
  if (auto* text = inventoryItemText.Get()) text->SetText(WholeNumberText(inventoryItemValue_));
  // Replaces the running sum with the inventory's amount. From 100, two steps of 5 show 105 and
  // 110, then the held amount takes over.
  if (isLastObject) SetInventoryValue(static_cast<float>(HeldAmount(inventoryItemId)));
}

void InventoryTopbarComponents::SetView(BuildingSlot* buildingSlot) {
  BaseCityBuilding* building = buildingSlot ? buildingSlot->CityBuilding() : nullptr;
  // A null slot or another kind of building fails the cast and leaves the capacity as it was. The
  // capacity is set before the amount below, because Show reads it back for the water text.
  if (dynamic_cast<WaterReservoirCommunityBuilding*>(building) && building->GetBaseCityBuildingDataSO()) {
    if (InventoryManager* inventory = InventoryManager::Instance())
      inventory->SetWaterCapacity(
          building->GetBaseCityBuildingDataSO()->GetInventoryCapacityIncreaseCount(kWaterId, building->SavedLevels()));
  }
  SetInventoryValue(static_cast<float>(HeldAmount(inventoryItemId)));
  if (CommonSpriteHandler* sprites = CommonSpriteHandler::Instance()) {
    // An item without an icon keeps the one the screen was built with.
    if (auto sprite = sprites->GetInventorySprite(inventoryItemId); sprite && inventoryItemImage.Get())
      inventoryItemImage.Get()->SetSprite(std::move(sprite));
  }
}

void InventoryTopbarComponents::InventoryManager_onInventoryItemAdded(int inventoryId, float value) {
  if (inventoryId != inventoryItemId || !plusNumberEffectUI) return;
  engine::GameObject* go = engine::Instantiate(*plusNumberEffectUI, &transform());
  PlusNumberEffectUI* effect = go ? go->GetComponent<PlusNumberEffectUI>() : nullptr;
  // Reached when no object was made as well as when the component is missing; only the second case
  // leaves something to destroy.
  if (!effect) {
    engine::Log::Error("InventoryTopbarComponents: the plus-number template has no PlusNumberEffectUI on its root");
    if (go) engine::Object::Destroy(*go);
    return;
  }
  engine::ui::Image* icon = inventoryItemImage.Get();
  if (icon) effect->transform().SetPosition(icon->transform().position());
  // PlayFX needs a transform to land on, so a counter without its text offers its own.
  engine::Transform& numberAt = inventoryItemText.Get() ? inventoryItemText.Get()->transform() : transform();
  effect->PlayFX(static_cast<int>(std::trunc(value)), icon, numberAt);
}

void InventoryTopbarComponents::SetAndAnimateCurrencyAmount(float value) {
  SetInventoryValue(true, kCountSeconds, TargetOf(value));
}

void InventoryTopbarComponents::SetDeductedCurrencyValue(float, glm::vec3) {
  SetInventoryValue(true, kCountSeconds, -1);
}

void InventoryTopbarComponents::OnInventoryValueChanged(int inventoryId, float value) {
  // The event carries the id of the item that changed, so other items' changes are dropped here.
  // The value is the new total, not the difference.
  if (inventoryId == inventoryItemId) SetInventoryValue(true, kCountSeconds, TargetOf(value));
}

void InventoryTopbarComponents::RegisterInventoryItemEvent() {
  InventoryManager::onInventoryValueChanged.Add(this, &InventoryTopbarComponents::OnInventoryValueChanged);
  TovrenManager::onWaterCapacityIncrease.Add(this, &InventoryTopbarComponents::InventoryManager_onInventoryItemAdded);
  TovrenManager::onBuildingUpgraded.Add(this, &InventoryTopbarComponents::SetView);
}

// Must mirror the registrations above pair by pair: the events are static, so an entry left behind
// would outlast this counter's enabled time.
void InventoryTopbarComponents::DeRegisterInventoryEvent() {
  InventoryManager::onInventoryValueChanged.Remove(this, &InventoryTopbarComponents::OnInventoryValueChanged);
  TovrenManager::onWaterCapacityIncrease.Remove(this,
                                                &InventoryTopbarComponents::InventoryManager_onInventoryItemAdded);
  TovrenManager::onBuildingUpgraded.Remove(this, &InventoryTopbarComponents::SetView);
}

void InventoryTopbarComponents::OnEnableHook() {
  RegisterInventoryItemEvent();
  SetView(nullptr);
}

void InventoryTopbarComponents::OnDisableHook() { DeRegisterInventoryEvent(); }

}  // namespace game
