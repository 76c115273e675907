// Shared set-up of the building model tests: in-memory tracks and a running economy (coins, items).
#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SqlitePreferenceStore.h"

#include "game/foundation/economy/BigNumber.h"
#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/save/PlayerPrefbsHelper.h"
#include "game/town/model/BaseBuildingUpgradeDataSO.h"
#include "game/town/model/BuildingCurrencyCost.h"
#include "game/town/model/BuildingInventoryItemCost.h"
#include "game/town/model/BuildingTypes.h"
#include "game/town/model/BuildingUpgradeCurrencyCost.h"
#include "game/town/model/BuildingUpgradeIncomeIncreasePerk.h"
#include "game/town/model/BuildingUpgradeInventoryItemCost.h"
#include "game/town/model/BuildingUpgradeInventoryUsagePerk.h"
#include "game/town/model/InventoryCapacityIncreasePerk.h"
#include "game/town/model/InventoryManager.h"
#include "game/town/model/InventoryRewardPerk.h"
#include "game/town/model/SeatsCapacityIncreaseUpgradePerk.h"
#include "game/town/model/ServerCountIncreaseUpgradePerk.h"
#include "game/town/model/ServiceSpeedIncreaseUpgradePerk.h"

#include "tests/engine/EngineTestFixture.h"

namespace game::building_test {

using PerkPtr = std::shared_ptr<BaseBuildingUpgradePerk>;
using UpgradeCostPtr = std::shared_ptr<BaseBuildingUpgradeCost>;

// Builds costs, perks, levels and tracks in memory with short helper calls, so a test can state
// its numbers in one line, and gives tests a running economy through EconomyTest. That fixture
// opens a temporary store, resets the shared player data, loads the default data and then
// activates the data and item managers. Its helpers for balances go through the manager
// singletons, so they work only between SetUp and TearDown. Currency id 1 stands for coins and 2
// for gems.
inline UpgradeCostPtr UpgradeCoins(int amount) {
  auto cost = std::make_shared<BuildingUpgradeCurrencyCost>();
  cost->currencyId = 1;
  cost->currencyAmount = amount;
  return cost;
}
inline UpgradeCostPtr UpgradeItems(int itemId, int amount) {
  auto cost = std::make_shared<BuildingUpgradeInventoryItemCost>();
  cost->inventoryItemId = itemId;
  cost->inventoryItemCost = amount;
  return cost;
}
inline std::shared_ptr<BaseBuildingCost> InstallCoins(int amount, int currencyId = 1) {
  auto cost = std::make_shared<BuildingCurrencyCost>();
  cost->currencyId = currencyId;
  cost->currencyAmount = amount;
  return cost;
}
inline std::shared_ptr<BaseBuildingCost> InstallItems(int itemId, int amount) {
  auto cost = std::make_shared<BuildingInventoryItemCost>();
  cost->inventoryItemId = itemId;
  cost->inventoryItemCost = amount;
  return cost;
}
inline PerkPtr Income(int currencyId, float amount) {
  auto perk = std::make_shared<BuildingUpgradeIncomeIncreasePerk>();
  perk->currencyId = currencyId;
  perk->incomeIncrease = amount;
  return perk;
}
inline PerkPtr Capacity(int itemId, float amount) {
  auto perk = std::make_shared<InventoryCapacityIncreasePerk>();
  perk->inventoryItemId = itemId;
  perk->capacityIncrease = amount;
  return perk;
}
inline PerkPtr Reward(int itemId, float amount) {
  auto perk = std::make_shared<InventoryRewardPerk>();
  perk->inventoryItemId = itemId;
  perk->inventoryReward = amount;
  return perk;
}
inline PerkPtr Usage(int itemId, float amount) {
  auto perk = std::make_shared<BuildingUpgradeInventoryUsagePerk>();
  perk->inventoryId = itemId;
  perk->inventoryUsage = amount;
  return perk;
}
inline PerkPtr Seats(int n) {
  auto perk = std::make_shared<SeatsCapacityIncreaseUpgradePerk>();
  perk->seatsCapacityIncrease = n;
  return perk;
}
inline PerkPtr Servers(int n) {
  auto perk = std::make_shared<ServerCountIncreaseUpgradePerk>();
  perk->serverCountIncrease = n;
  return perk;
}
inline PerkPtr ServeTime(float seconds) {
  auto perk = std::make_shared<ServiceSpeedIncreaseUpgradePerk>();
  perk->serviceSpeedIncrease = seconds;
  return perk;
}

// With the default arguments the level is free and has no perks. The lists hold shared pointers,
// so copies of the returned level share the same cost and perk objects.
inline BaseBuildingUpgradeLevelInfo Level(int number, std::vector<UpgradeCostPtr> costs = {},
                                          std::vector<PerkPtr> perks = {}) {
  BaseBuildingUpgradeLevelInfo info;
  info.level = number;
  info.buildingUpgradeCosts = std::move(costs);
  info.buildingUpgradePerks = std::move(perks);
  return info;
}

/// A track of `count` levels, level 1 free when `freeFirst`, every other level costing 10 × n coins.
inline std::shared_ptr<BaseBuildingUpgradeDataSO> Track(int componentId, int count, bool freeFirst = false) {
  // Track(1, 3) costs 10, 20 and 30 coins; with freeFirst it costs nothing, 20 and 30. A count of
  // 0 skips the loop and gives a track without levels.
  auto track = std::make_shared<BaseBuildingUpgradeDataSO>();
  track->componentId = componentId;
  for (int n = 1; n <= count; ++n)
    track->baseBuildingUpgradeLevelInfos.push_back((freeFirst && n == 1) ? Level(n) : Level(n, {UpgradeCoins(10 * n)}));
  return track;
}

/// A fresh engine with the shipped currencies (coins start at 500, gems at 10) and the four standard
/// inventory items at 0.
class EconomyTest : public engine::testing::EngineTest {
 protected:
  // An SQLite database opened as :memory: lives only as long as its connection, so a test neither
  // reads nor leaves saved data on disk.
  void Configure(engine::RunSettings& run) override { run.store = engine::SqlitePreferenceStore::Open(":memory:"); }
  void SetUp() override {
    EngineTest::SetUp();
    // These statics and the asset cache outlive a single test, so they are reset before the
    // managers read them; otherwise one test's balances or changed assets could show up in the
    // next.
    PlayerPrefbsHelper::ResetForTesting();
    PlayerPersistantData::ResetForTesting();
    engine::Resources::ClearCache();
    RegisterBuildingTypes();

    // The object stays inactive until the defaults are loaded and the handler is linked, so that
    // DataManager does not start up without them. A failed ASSERT leaves SetUp early; googletest
    // then skips the test body but still calls TearDown.
    engine::GameObject& data = engine::GameObject::CreateInactive("DataManager");
    auto& handler = data.AddComponent<PlayerPersistantDefaultDataHandler>();
    ASSERT_TRUE(handler.LoadDefaults()) << "the shipped Data/PlayerDefaultData must load";
    auto& dm = data.AddComponent<DataManager>();
    dm._playerPersistantDefaultDataHandler = &handler;
    data.SetActive(true);

    engine::GameObject& inv = engine::GameObject::CreateInactive("InventoryManager");
    auto& inventory = inv.AddComponent<InventoryManager>();
    // The item list is filled before the object is activated, so the manager starts with its items
    // known.
    inventory.inventoryItems = InventoryItemContainer::LoadItems(InventoryItemContainer::StandardItemPaths());
    inv.SetActive(true);
    ASSERT_NE(DataManager::Instance(), nullptr);
    ASSERT_NE(InventoryManager::Instance(), nullptr);
  }
  void TearDown() override {
    // The engine goes down first, so anything its components still write to the shared data on the
    // way out is wiped by the resets that follow.
    EngineTest::TearDown();
    PlayerPersistantData::ResetForTesting();
    PlayerPrefbsHelper::ResetForTesting();
    engine::Resources::ClearCache();
  }

  CoinCurrency& Coins() { return *DataManager::Instance()->GetCoinCurrency(); }
  // Rebuilds a plain number as mantissa times ten to the exponent, for example 9.7 and 2 give 970.
  // The power can round, so compare with a tolerance as EXPECT_DOUBLE_EQ does.
  double CoinAmount() { return Coins().BigValue().mantissa * std::pow(10.0, Coins().BigValue().exponent); }
  void SetCoins(double amount) { Coins().SetBigValue(BigNumber(amount, 0)); }
  float Gems() { return DataManager::Instance()->GetCurrency(2)->Value(); }
  // Sets the amount instead of adding to it: 4 followed by 5 leaves 5.
  void SetItem(int id, int amount) { InventoryManager::Instance()->SetItem(id, amount); }
  int Item(int id) { return InventoryManager::Instance()->GetInventoryItemAmount(id); }
};

}  // namespace game::building_test
