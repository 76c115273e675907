// Building definitions: install checks and payment, requirements, item usage and capacity over saved levels.
#include "game/town/model/BaseCityBuildingDataSO.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "game/town/model/BuildingCurrencyRequirement.h"
#include "game/town/model/BuildingIdInstallationRequirement.h"
#include "game/town/model/HouseBuildingDataSO.h"
#include "game/town/model/WaterReservoirCommunityBuildingDataSO.h"

#include "tests/game/town/model/BuildingModelTestFixture.h"

namespace game {
namespace {

using namespace building_test;

// Exercises building definitions in two ways. The install tests run on live managers: they fill
// the cost and requirement lists of a house, set balances and compare the check, the payment and
// what is left. The usage tests need no managers, because they only add up perks from tracks built
// in memory for a given map of saved levels, whose keys are track indices and whose values are
// levels. The town is reached through one shared query function, which the install fixture clears
// after a test.
std::shared_ptr<BaseBuildingRequirement> NeedsCurrency(int id, int amount) {
  auto r = std::make_shared<BuildingCurrencyRequirement>();
  r->requiredCurrencyId = id;
  r->requiredCurrencyAmount = amount;
  return r;
}

std::shared_ptr<BaseBuildingRequirement> NeedsBuilding(int buildingId) {
  auto r = std::make_shared<BuildingIdInstallationRequirement>();
  r->installedBuildingRequirement = buildingId;
  return r;
}

class BuildingModelInstall : public EconomyTest {
 protected:
  // The query is static and outlives the test, while the function set in it may hold references to
  // a test's local variables. Clearing it keeps a later test from calling into a dead stack frame.
  void TearDown() override {
    BuildingIdInstallationRequirement::SetInstalledBuildingQuery({});
    EconomyTest::TearDown();
  }
  HouseBuildingDataSO house_;
};

TEST_F(BuildingModelInstall, EmptyListsCanAlwaysBePaidAndAreAlwaysMet) {
  SetCoins(0);
  EXPECT_TRUE(house_.CanPayBuildingInstallCost());
  EXPECT_TRUE(house_.AreBuildingInstallRequirementsMet());
  EXPECT_EQ(house_.PayBuildingInstallCosts(), BuildingPurchaseResult::Done);
}

TEST_F(BuildingModelInstall, CoinCostsAreCheckedAtTheExactPriceAndTakenOnlyWhenEverythingCanBePaid) {
  house_.buildingInstallCosts = {InstallCoins(500), InstallItems(1, 2)};
  struct Row {
    const char* name;
    double coins;
    int deeds;
    BuildingPurchaseResult result;
    double coinsAfter;
    int deedsAfter;
  };
  // Balances are set afresh for each row, so no row depends on the one before. In OneDeedShort the
  // coins would suffice and come first in the list, yet all 900 must remain; in Plenty 1200 - 500
  // leaves 700 and 5 - 2 leaves 3.
  for (const Row& row : {Row{"ExactPrice", 500, 2, BuildingPurchaseResult::Done, 0, 0},
                         Row{"OneCoinShort", 499, 2, BuildingPurchaseResult::NotEnoughCurrency, 499, 2},
                         Row{"OneDeedShort", 900, 1, BuildingPurchaseResult::NotEnoughItems, 900, 1},
                         Row{"Plenty", 1200, 5, BuildingPurchaseResult::Done, 700, 3}}) {
    SCOPED_TRACE(row.name);
    SetCoins(row.coins);
    SetItem(1, row.deeds);
    EXPECT_EQ(house_.CheckInstall(), row.result);
    EXPECT_EQ(house_.PayBuildingInstallCosts(), row.result);
    EXPECT_DOUBLE_EQ(CoinAmount(), row.coinsAfter) << "a failed check must leave the balance untouched";
    EXPECT_EQ(Item(1), row.deedsAfter);
  }
}

TEST_F(BuildingModelInstall, TwoCostsOfTheSameCurrencyAreCheckedTogether) {
  // Each 300-coin cost alone fits 500 coins; together they do not, and nothing may be taken.
  house_.buildingInstallCosts = {InstallCoins(300), InstallCoins(300)};
  SetCoins(500);
  EXPECT_FALSE(house_.CanPayBuildingInstallCost());
  EXPECT_EQ(house_.PayBuildingInstallCosts(), BuildingPurchaseResult::NotEnoughCurrency);
  EXPECT_DOUBLE_EQ(CoinAmount(), 500);
}

TEST_F(BuildingModelInstall, GemCostsAreTakenFromGems) {
  house_.buildingInstallCosts = {InstallCoins(4, /*currencyId=*/2)};
  EXPECT_EQ(house_.PayBuildingInstallCosts(), BuildingPurchaseResult::Done);
  EXPECT_FLOAT_EQ(Gems(), 1.0f) << "the shipped gem balance starts at 5";
}

TEST_F(BuildingModelInstall, CurrencyRequirementIsMetAtTheAmountAndTakesNothing) {
  house_.buildingInstallRequirements = {NeedsCurrency(1, 500)};
  SetCoins(500);
  EXPECT_TRUE(house_.AreBuildingInstallRequirementsMet());
  // No costs are listed, so the 500 is a threshold and not a price: paying succeeds and the
  // balance stays. One coin less then makes the check fail on the requirement alone.
  EXPECT_EQ(house_.PayBuildingInstallCosts(), BuildingPurchaseResult::Done);
  EXPECT_DOUBLE_EQ(CoinAmount(), 500);
  SetCoins(499);
  EXPECT_EQ(house_.CheckInstall(), BuildingPurchaseResult::RequirementNotMet);
}

TEST_F(BuildingModelInstall, BuildingRequirementAsksTheTownAndFailsSafeWithoutOne) {
  house_.buildingInstallRequirements = {NeedsBuilding(7)};
  {
    // No query is set at this point, so the requirement has nothing to ask and must count as
    // unmet. The inner scope ends the capture before a query is installed.
    engine::LogCapture capture;
    EXPECT_FALSE(house_.AreBuildingInstallRequirementsMet());
    EXPECT_FALSE(house_.AreBuildingInstallRequirementsMet());
    EXPECT_EQ(capture.Count("no town is loaded"), 1) << "the missing town is logged once, not per check";
  }
  bool placed = false;
  // The lambda holds placed by reference, so changing the variable below changes the answer
  // without setting the query again.
  BuildingIdInstallationRequirement::SetInstalledBuildingQuery([&](int id) { return id == 7 && placed; });
  EXPECT_FALSE(house_.AreBuildingInstallRequirementsMet());
  placed = true;  // placed, construction still running: counts
  EXPECT_TRUE(house_.AreBuildingInstallRequirementsMet());
}

TEST_F(BuildingModelInstall, CostsFailSafeWithoutEconomyManagers) {
  // Id 77 matches no loaded currency, so the price cannot be compared with a balance. Such a cost
  // must block the purchase and log the id rather than pass as free.
  house_.buildingInstallCosts = {InstallCoins(1, /*currencyId=*/77)};
  engine::LogCapture capture;
  EXPECT_EQ(house_.PayBuildingInstallCosts(), BuildingPurchaseResult::NotEnoughCurrency);
  EXPECT_TRUE(capture.Contains("unknown currency id 77"));
}

TEST(BuildingModelUsage, UsedItemsStartFromTheInstallCostAndAddUsagePerksOfCountedLevels) {
  HouseBuildingDataSO house;
  house.buildingInstallCosts = {InstallCoins(100), InstallItems(2, 20), InstallItems(2, 99)};
  auto track = std::make_shared<BaseBuildingUpgradeDataSO>();
  track->baseBuildingUpgradeLevelInfos = {Level(1, {UpgradeCoins(5)}, {Usage(2, 5)}),
                                          Level(2, {UpgradeCoins(9)}, {Usage(2, 5), Usage(4, 8)})};
  house.buildingUpgradesDataSO = std::make_shared<BuildingUpgradesDataSO>();
  house.buildingUpgradesDataSO->buildingUpgrades = {track};
  EXPECT_FLOAT_EQ(house.GetTotalInventoryUsedCount(2, {}), 20.0f) << "only the first matching install cost counts";
  // Saved level 2 counts levels 1 and 2: 20 + 5 + 5 = 30, with the 99 still ignored.
  EXPECT_FLOAT_EQ(house.GetTotalInventoryUsedCount(2, {{0, 2}}), 30.0f);
  // Regression: a building without an install cost of the item used to read a cost that is not there.
  EXPECT_FLOAT_EQ(house.GetTotalInventoryUsedCount(4, {{0, 1}}), 0.0f);
  EXPECT_FLOAT_EQ(house.GetTotalInventoryUsedCount(4, {{0, 2}}), 8.0f);
  EXPECT_FLOAT_EQ(house.GetTotalInventoryUsedCount(2, {{5, 2}}), 20.0f) << "levels of another track index";
}

TEST(BuildingModelUsage, CapacityIsZeroWithoutTracksAndSumsEveryTrack) {
  WaterReservoirCommunityBuildingDataSO reservoir;
  EXPECT_FLOAT_EQ(reservoir.GetInventoryCapacityIncreaseCount(2, {{0, 3}}), 0.0f);
  auto tank = std::make_shared<BaseBuildingUpgradeDataSO>();
  tank->baseBuildingUpgradeLevelInfos = {Level(1, {}, {Capacity(2, 50)}),
                                         Level(2, {UpgradeCoins(1)}, {Capacity(2, 20)})};
  auto pump = std::make_shared<BaseBuildingUpgradeDataSO>();
  pump->baseBuildingUpgradeLevelInfos = {Level(1, {UpgradeCoins(1)}, {Reward(2, 10)})};
  reservoir.buildingUpgradesDataSO = std::make_shared<BuildingUpgradesDataSO>();
  reservoir.buildingUpgradesDataSO->buildingUpgrades = {tank, pump};
  // The tank's first level is free, but free does not mean owned: an empty map has no saved level
  // for the track, so even that level's 50 is left out.
  EXPECT_FLOAT_EQ(reservoir.GetInventoryCapacityIncreaseCount(2, {}), 0.0f) << "saved level 0 owns nothing";
  EXPECT_FLOAT_EQ(reservoir.GetInventoryCapacityIncreaseCount(2, {{0, 1}}), 50.0f);
  // 50 + 20 from the tank and 10 from the pump make 80, so an item reward perk counts towards
  // capacity as well.
  EXPECT_FLOAT_EQ(reservoir.GetInventoryCapacityIncreaseCount(2, {{0, 2}, {1, 1}}), 80.0f);
}

TEST(BuildingModelUsage, InitialIncomeAddsTheFreeLevelsFirstIncomePerks) {
  HouseBuildingDataSO house;
  house.baseCurrencyGenerationPerHour = 20;
  auto free = std::make_shared<BaseBuildingUpgradeDataSO>();
  free->baseBuildingUpgradeLevelInfos = {Level(1, {}, {Income(1, 10), Income(1, 5)})};
  auto gemsFirst = std::make_shared<BaseBuildingUpgradeDataSO>();
  gemsFirst->baseBuildingUpgradeLevelInfos = {Level(1, {}, {Income(2, 4), Income(1, 50)})};
  auto bought = std::make_shared<BaseBuildingUpgradeDataSO>();
  bought->baseBuildingUpgradeLevelInfos = {Level(1, {UpgradeCoins(1)}, {Income(1, 1000)})};
  house.buildingUpgradesDataSO = std::make_shared<BuildingUpgradesDataSO>();
  house.buildingUpgradesDataSO->buildingUpgrades = {free, gemsFirst, bought};
  // Only 10 is counted. The second perk of the first track is skipped, the 50 is skipped because
  // the first income perk of its level is for currency 2, and the 1000 is skipped because its
  // level has a cost.
  EXPECT_FLOAT_EQ(house.GetBaseCurrencyGenerationPerHourOfUpgrades(1), 10.0f);
  EXPECT_FLOAT_EQ(house.GetInitialProductionCurrencyAmountPerHour(), 30.0f);
  EXPECT_FLOAT_EQ(house.GetBaseProductionCurrencyAmountPerHour(), 20.0f);
}

}  // namespace
}  // namespace game
