// Inventory amounts: clamped changes written whole to the save before listeners hear of them.
#include "game/town/model/InventoryManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/town/model/InventoryItemType.h"
#include "game/town/model/InventoryRecord.h"

namespace game {
namespace {

// The water helpers at the end of the class compare the capacity with the amount stored under this
// id.
constexpr int kWaterId = static_cast<int>(InventoryItemType::Water);

// Sums are formed in 64 bits so that huge wins or costs saturate instead of overflowing.
int ClampAmount(long long amount) { return static_cast<int>(std::clamp<long long>(amount, 0, INT_MAX)); }

// Unlike ClampAmount this keeps negative values: −5 stays −5 here but becomes 0 there.
int ClampToInt(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

// The order matters: saved amounts must be loaded before missing items are looked for, or every
// item would seem new and be given its starting amount again. Loading is reported done only when
// each listed item has an entry.
void InventoryManager::OnManagerAwake() {
  CommonSpriteHandler::onInventoryIconRequested.Add(this, &InventoryManager::OnInventoryIconRequested);
  Init();
  LoadData();
  CheckForNewInventoryDataAdd();
  OnLoadingDone();
}

// The icon event is static, so leaving the handler registered would let it call a destroyed
// manager.
void InventoryManager::OnManagerDestroy() {
  CommonSpriteHandler::onInventoryIconRequested.Remove(this, &InventoryManager::OnInventoryIconRequested);
}

void InventoryManager::OnInventoryIconRequested(int inventoryId, std::string& iconName) {
  // For an unknown id iconName is left untouched, so the value the requester put there stands.
  if (auto container = GetInventoryItemContainer(inventoryId)) iconName = container->GetIcon();
}

void InventoryManager::Init() {
  inventoryItemContainers_.clear();
  for (std::size_t i = 0; i < inventoryItems.size(); ++i) {
    const auto& item = inventoryItems[i];
    if (!item) {
      engine::Log::Warning("InventoryManager: item asset at position " + engine::ToString(static_cast<int>(i)) +
                           " is empty; skipped");
      continue;
    }
    // try_emplace does not overwrite, so when two assets share an id the first in the list wins.
    inventoryItemContainers_.try_emplace(item->id, item);
  }
}

void InventoryManager::LoadData() {
  // With no saved record the player starts from an empty one, which CheckForNewInventoryDataAdd
  // then fills.
  inventoryPlayerData_ = InventoryRecord::GetInventoryPlayerData().value_or(InventoryPlayerData{});
  // Only a hand-edited save can hold a negative amount; reading it as 0 keeps the floor every
  // operation promises. The corrected value is written with the next change.
  for (InventoryItemData& entry : inventoryPlayerData_.inventoryItemDatas) {
    if (entry.amount < 0) {
      engine::Log::Warning("InventoryManager: saved amount " + engine::ToString(entry.amount) + " of item " +
                           engine::ToString(entry.id) + " is negative; reading it as 0");
      entry.amount = 0;
    }
  }
}

void InventoryManager::CheckForNewInventoryDataAdd() {
  // A copy: listeners of the value event run inside AddItem and may touch the public list.
  const auto items = inventoryItems;
  for (const auto& item : items) {
    // Only a missing entry gets the starting amount. An item used down to 0 still has its entry
    // and is not refilled at the next start. Going through AddItem also saves, notifies and turns
    // a negative default into 0.
    if (item && !FindEntry(item->id)) AddItem(item->id, item->defaultValue);
  }
}

void InventoryManager::SaveData() const { InventoryRecord::SetInventoryPlayerData(inventoryPlayerData_); }

// The pointer leads into a vector, so it is valid only until an entry is added or the record is
// replaced.
InventoryItemData* InventoryManager::FindEntry(int id) {
  for (InventoryItemData& entry : inventoryPlayerData_.inventoryItemDatas)
    if (entry.id == id) return &entry;
  return nullptr;
}

const InventoryItemData* InventoryManager::FindEntry(int id) const {
  for (const InventoryItemData& entry : inventoryPlayerData_.inventoryItemDatas)
    if (entry.id == id) return &entry;
  return nullptr;
}

// Every amount change ends here, in a fixed order: clamp, store, save, notify. Listeners therefore
// find the new amount both in memory and in the save. The event is raised even if the amount
// stayed the same.
void InventoryManager::StoreAndNotify(int id, long long amount) {
  const int stored = ClampAmount(amount);
  if (InventoryItemData* entry = FindEntry(id)) {
    entry->amount = stored;
  } else {
    inventoryPlayerData_.inventoryItemDatas.push_back(InventoryItemData{id, stored});
  }
  SaveData();
  // No entry pointer is held past this point: listeners may change the inventory again.
  RaiseOnInventoryValueChanged(id, static_cast<float>(stored));
}

void InventoryManager::AddItem(int id, int amount) {
  const InventoryItemData* entry = FindEntry(id);
  // Held in 64 bits so that the sum cannot overflow before it is clamped. A negative amount takes
  // away: 5 and −8 give −3, which is stored as 0.
  const long long old = entry ? entry->amount : 0;
  StoreAndNotify(id, old + amount);
}

void InventoryManager::SetItem(int id, int amount) { StoreAndNotify(id, amount); }

// Takes the size of the amount, so 3 and −3 both turn 10 into 7. It does not refuse a use that is
// too large: 5 taken from 3 leaves 0, so callers must check the amount beforehand. An item without
// an entry is neither saved nor announced.
void InventoryManager::UseItem(int id, int amount) {
  const InventoryItemData* entry = FindEntry(id);
  if (!entry) return;
  // Widened before the absolute value is taken, because the positive counterpart of INT_MIN does
  // not fit in an int.
  const long long magnitude = std::llabs(static_cast<long long>(amount));
  StoreAndNotify(id, static_cast<long long>(entry->amount) - magnitude);
}

// Sets the limit only; water already stored is not cut down to it, and nothing is saved or
// announced.
void InventoryManager::SetWaterCapacity(float capacity) {
  if (!std::isfinite(capacity)) {
    engine::Log::Warning("InventoryManager: water capacity must be finite; keeping " +
                         engine::ToString(waterCapacity_));
    return;
  }
  waterCapacity_ = capacity;
}

int InventoryManager::GetInventoryItemAmount(int id) const {
  const InventoryItemData* entry = FindEntry(id);
  return entry ? entry->amount : 0;
}

// Returns a copy, so it stays valid when the inventory changes, and tells a missing entry apart
// from an amount of 0.
std::optional<InventoryItemData> InventoryManager::GetInventoryItemPlayerData(int id) const {
  if (const InventoryItemData* entry = FindEntry(id)) return *entry;
  return std::nullopt;
}

std::shared_ptr<const InventoryItemContainer> InventoryManager::GetInventoryItemContainer(int id) const {
  auto it = inventoryItemContainers_.find(id);
  return it == inventoryItemContainers_.end() ? nullptr : it->second;
}

// These names are fixed in code and do not come from the item assets; an id outside the list gives
// an empty string.
std::string InventoryManager::GetInventoryName(int id) {
  switch (static_cast<InventoryItemType>(id)) {
    case InventoryItemType::Land_Deeds: return "Land Deed";
    case InventoryItemType::Water: return "Water";
    case InventoryItemType::Electricity: return "Electricity";
    case InventoryItemType::Coal: return "Coal";
    case InventoryItemType::None: break;
  }
  return "";
}

int InventoryManager::GetWaterCapacity() const {
  // The capacity is finite (SetWaterCapacity refuses the rest); beyond int range it saturates.
  const double truncated = std::trunc(static_cast<double>(waterCapacity_));
  // The range is tested before the cast because converting an out-of-range floating value to int
  // is undefined. Fractions are dropped towards zero, so 99.9 gives 99.
  if (truncated >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (truncated <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(truncated);
}

bool InventoryManager::CanCollectWater() const {
  // Strictly greater, so 10 water at a capacity of 10 gives false. Doubles hold every int exactly,
  // which float does not.
  return static_cast<double>(waterCapacity_) > static_cast<double>(GetInventoryItemAmount(kWaterId));
}

// Can be negative, since adding water does not check the capacity: 60 water at a capacity of 50
// gives −10.
int InventoryManager::GetRemainingWaterCapacity() const {
  return ClampToInt(static_cast<long long>(GetWaterCapacity()) - GetInventoryItemAmount(kWaterId));
}

// The value travels as a float, which is exact for whole numbers up to 16777216;
// GetInventoryItemAmount gives the exact amount beyond that.
void InventoryManager::RaiseOnInventoryValueChanged(int inventoryId, float value) {
  if (onInventoryValueChanged.HasListeners()) onInventoryValueChanged.Raise(inventoryId, value);
}

void InventoryManager::RaiseOnInventoryCapacityAdd(int inventoryId, float value) {
  if (onInventoryCapacityAdd.HasListeners()) onInventoryCapacityAdd.Raise(inventoryId, value);
}

}  // namespace game
