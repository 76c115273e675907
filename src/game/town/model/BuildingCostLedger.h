// Totals of what a list of costs asks for, so a purchase is checked as a whole before anything is spent.
#pragma once

#include <cstdint>
#include <map>

#include "game/town/model/BuildingPurchaseResult.h"

namespace game {

/// Sums demands per currency id and per inventory item id in 64 bits: two coin costs of 300 each need
/// 600 coins, not 300 twice. The static helpers are the one place where costs reach the currencies
/// (DataManager) and the inventory (InventoryManager); a missing manager or an unknown currency logs once
/// per kind of problem and counts as "cannot pay". Main thread only.
class BuildingCostLedger {
 public:
  /// Adds `amount` of currency `currencyId`; amounts of 0 or less ask for nothing.
  void AddCurrency(int currencyId, std::int64_t amount);
  /// Adds `amount` of inventory item `itemId`; amounts of 0 or less ask for nothing.
  void AddItem(int itemId, std::int64_t amount);

  /// Whether every currency total is covered (an empty ledger is).
  bool CanSpendCurrencies() const;
  /// Whether every item total is covered.
  bool CanSpendItems() const;
  /// NotEnoughCurrency, then NotEnoughItems, else Done.
  BuildingPurchaseResult Check() const;
  /// Spends every total; callers run Check first. Currencies in id order, then items.
  void SpendAll() const;

  /// Total asked of one currency; 0 when none.
  std::int64_t CurrencyTotal(int currencyId) const;
  /// Total asked of one item; 0 when none.
  std::int64_t ItemTotal(int itemId) const;

  /// Whether the player holds at least `amount` of the currency; exactly the price is enough.
  static bool HasCurrency(int currencyId, std::int64_t amount);
  /// Whether the inventory holds at least `amount` of the item.
  static bool HasItem(int itemId, std::int64_t amount);
  /// Takes `amount` of the currency (coins exactly, through their big amount).
  static void SpendCurrency(int currencyId, std::int64_t amount);
  /// Takes `amount` of the item (the inventory floors at 0).
  static void SpendItem(int itemId, std::int64_t amount);

 private:
  std::map<int, std::int64_t> currencies_;
  std::map<int, std::int64_t> items_;
};

}  // namespace game
