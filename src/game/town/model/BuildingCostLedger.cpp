// Purchase totals and the link from costs to currencies and inventory.
#include "game/town/model/BuildingCostLedger.h"

#include <climits>
#include <limits>
#include <string>

#include "engine/core/Log.h"

#include "game/foundation/economy/BigNumber.h"
#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/DataManager.h"
#include "game/town/model/InventoryManager.h"

namespace game {
namespace {

// Saturating add: a sum past int64 is no price anyone can pay, so it stays unpayable.
std::int64_t AddClamped(std::int64_t a, std::int64_t b) {
  // Compares by subtraction because a + b could itself overflow, which is undefined for signed
  // integers. With a at the maximum minus 5 and b at 10, a exceeds the maximum minus 10, so the
  // maximum is returned.
  if (b > 0 && a > std::numeric_limits<std::int64_t>::max() - b) return std::numeric_limits<std::int64_t>::max();
  return a + b;
}

// The caller passes the flag, so each condition is silenced separately; nothing here resets it.
void LogOnce(bool& logged, const std::string& line) {
  if (logged) return;
  logged = true;
  engine::Log::Error(line);
}

bool loggedNoDataManager = false;
bool loggedNoInventory = false;

Currency* FindCurrency(int currencyId) {
  DataManager* dataManager = DataManager::Instance();
  if (!dataManager) {
    LogOnce(loggedNoDataManager, "BuildingCostLedger: no DataManager; currency costs cannot be paid");
    return nullptr;
  }
  Currency* currency = dataManager->GetCurrency(currencyId);
  // Logged on every lookup, unlike the missing manager above, since the message depends on the id.
  if (!currency) engine::Log::Error("BuildingCostLedger: unknown currency id " + std::to_string(currencyId));
  return currency;
}

}  // namespace

void BuildingCostLedger::AddCurrency(int currencyId, std::int64_t amount) {
  // Dropping zero and negative amounts means one cost can never lower another's total, and the map
  // holds only positive totals.
  if (amount <= 0) return;
  auto& total = currencies_[currencyId];
  total = AddClamped(total, amount);
}

void BuildingCostLedger::AddItem(int itemId, std::int64_t amount) {
  if (amount <= 0) return;
  auto& total = items_[itemId];
  total = AddClamped(total, amount);
}

bool BuildingCostLedger::CanSpendCurrencies() const {
  for (const auto& [id, total] : currencies_)
    if (!HasCurrency(id, total)) return false;
  return true;
}

bool BuildingCostLedger::CanSpendItems() const {
  for (const auto& [id, total] : items_)
    if (!HasItem(id, total)) return false;
  return true;
}

BuildingPurchaseResult BuildingCostLedger::Check() const {
  // Currencies are tested first, so a purchase short of both currency and items reports
  // NotEnoughCurrency.
  if (!CanSpendCurrencies()) return BuildingPurchaseResult::NotEnoughCurrency;
  if (!CanSpendItems()) return BuildingPurchaseResult::NotEnoughItems;
  return BuildingPurchaseResult::Done;
}

// Spends without testing and returns nothing, so call Check first: an entry whose currency or
// inventory manager is missing is passed over while the others are still taken.
void BuildingCostLedger::SpendAll() const {
  for (const auto& [id, total] : currencies_) SpendCurrency(id, total);
  for (const auto& [id, total] : items_) SpendItem(id, total);
}

std::int64_t BuildingCostLedger::CurrencyTotal(int currencyId) const {
  // Uses find so that asking for an absent id gives 0 without adding an entry.
  auto it = currencies_.find(currencyId);
  return it == currencies_.end() ? 0 : it->second;
}

std::int64_t BuildingCostLedger::ItemTotal(int itemId) const {
  auto it = items_.find(itemId);
  return it == items_.end() ? 0 : it->second;
}

bool BuildingCostLedger::HasCurrency(int currencyId, std::int64_t amount) {
  if (amount <= 0) return true;
  Currency* currency = FindCurrency(currencyId);
  if (!currency) return false;
  // Amounts above the 32-bit limit must not reach this cast: 3 000 000 000 would turn into a
  // negative number and no longer stand for the price.
  if (amount <= INT32_MAX) return currency->HasEnoughValue(static_cast<std::int32_t>(amount));
  // Beyond the 32-bit check: coins compare as big numbers, the float currencies as floats.
  if (auto* coins = dynamic_cast<CoinCurrency*>(currency))
    return coins->HasEnoughBigValue(BigNumber(static_cast<double>(amount), 0));
  return currency->IsSufficentValue(static_cast<float>(amount));
}

bool BuildingCostLedger::HasItem(int itemId, std::int64_t amount) {
  if (amount <= 0) return true;
  InventoryManager* inventory = InventoryManager::Instance();
  if (!inventory) {
    LogOnce(loggedNoInventory, "BuildingCostLedger: no InventoryManager; item costs cannot be paid");
    return false;
  }
  // Widens the owned amount to 64 bits instead of narrowing the price, so a total beyond int range
  // still compares correctly.
  return static_cast<std::int64_t>(inventory->GetInventoryItemAmount(itemId)) >= amount;
}

void BuildingCostLedger::SpendCurrency(int currencyId, std::int64_t amount) {
  if (amount <= 0) return;
  Currency* currency = FindCurrency(currencyId);
  if (!currency) return;
  // Coins go through the big amount so a price above float precision (16 777 216) is taken exactly.
  if (auto* coins = dynamic_cast<CoinCurrency*>(currency)) {
    // Spending is adding a negative amount. A double keeps 16 777 217 exact, where a float would
    // round it to 16 777 216.
    coins->AddBigValue(BigNumber(-static_cast<double>(amount), 0));
  } else {
    currency->Add(-static_cast<float>(amount));
  }
}

void BuildingCostLedger::SpendItem(int itemId, std::int64_t amount) {
  if (amount <= 0) return;
  InventoryManager* inventory = InventoryManager::Instance();
  if (!inventory) {
    LogOnce(loggedNoInventory, "BuildingCostLedger: no InventoryManager; item costs cannot be paid");
    return;
  }
  // UseItem is given an int, so larger totals are capped: 3 000 000 000 becomes 2 147 483 647
  // instead of wrapping to a negative count.
  inventory->UseItem(itemId, amount > INT_MAX ? INT_MAX : static_cast<int>(amount));
}

}  // namespace game
