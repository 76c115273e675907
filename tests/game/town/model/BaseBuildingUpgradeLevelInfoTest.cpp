// Upgrade levels: cost checks by kind, payment only after a full check, and top-level purchases.
#include "game/town/model/BaseBuildingUpgradeLevelInfo.h"

#include <gtest/gtest.h>

#include "tests/game/town/model/BuildingModelTestFixture.h"

namespace game {
namespace {

using namespace building_test;

// Checks and pays the costs of one upgrade level, and of a short track, against the live coin and
// item managers that EconomyTest starts. The tests set balances first, since the check and the
// payment read them from those managers and not from arguments. They then compare result codes
// with the balances left, so a refusal that still takes something is caught.
class BuildingModelUpgradeCost : public EconomyTest {};

TEST_F(BuildingModelUpgradeCost, CoinAndItemChecksLookOnlyAtTheirOwnCosts) {
  const BaseBuildingUpgradeLevelInfo info = Level(2, {UpgradeCoins(100), UpgradeItems(2, 5)});
  SetCoins(100);
  SetItem(2, 4);
  EXPECT_TRUE(info.CanSpendCoin()) << "exactly the price is enough";
  EXPECT_FALSE(info.CanSpendInventory());
  EXPECT_FALSE(info.CanUpgrade());
  EXPECT_EQ(info.CheckUpgrade(), BuildingPurchaseResult::NotEnoughItems);
  // The coin cost comes first in the list and could be paid, so paying one cost at a time would
  // already have taken 100 coins before reaching the short item.
  EXPECT_EQ(info.PayUpgradeCosts(), BuildingPurchaseResult::NotEnoughItems);
  EXPECT_DOUBLE_EQ(CoinAmount(), 100) << "no coin may be taken while the water is short";
  SetItem(2, 5);
  EXPECT_TRUE(info.CanUpgrade());
  EXPECT_EQ(info.PayUpgradeCosts(), BuildingPurchaseResult::Done);
  EXPECT_DOUBLE_EQ(CoinAmount(), 0);
  EXPECT_EQ(Item(2), 0);
  SetCoins(99);
  SetItem(2, 50);
  EXPECT_FALSE(info.CanSpendCoin());
  EXPECT_EQ(info.CheckUpgrade(), BuildingPurchaseResult::NotEnoughCurrency);
}

TEST_F(BuildingModelUpgradeCost, ALevelWithoutCostsCanAlwaysBeBought) {
  SetCoins(0);
  EXPECT_TRUE(Level(1).CanUpgrade());
  EXPECT_EQ(Level(1).PayUpgradeCosts(), BuildingPurchaseResult::Done);
}

TEST_F(BuildingModelUpgradeCost, BuyingAtTheTopLevelDoesNothing) {
  auto track = Track(1, 2);  // levels cost 10 and 20 coins
  SetCoins(1000);
  // The argument is the level already owned: 0 buys level 1 for 10 and 1 buys level 2 for 20, so
  // 1000 coins become 970.
  EXPECT_EQ(track->PayForNextLevel(0), BuildingPurchaseResult::Done);
  EXPECT_EQ(track->PayForNextLevel(1), BuildingPurchaseResult::Done);
  EXPECT_DOUBLE_EQ(CoinAmount(), 970);
  EXPECT_EQ(track->CheckUpgrade(2), BuildingPurchaseResult::MaxLevel);
  EXPECT_EQ(track->PayForNextLevel(2), BuildingPurchaseResult::MaxLevel);
  EXPECT_EQ(Track(1, 0)->PayForNextLevel(0), BuildingPurchaseResult::MaxLevel);
  EXPECT_DOUBLE_EQ(CoinAmount(), 970) << "a purchase past the last level must not charge the last level again";
}

TEST_F(BuildingModelUpgradeCost, CostsBeyondThirtyTwoBitsAreCheckedAndTakenExactly) {
  // Two costs of INT32_MAX add up past what an int holds; the sum must not wrap to a payable amount.
  const BaseBuildingUpgradeLevelInfo info = Level(1, {UpgradeCoins(INT32_MAX), UpgradeCoins(INT32_MAX)});
  // 3.0e9 covers one cost but not the sum of 4294967294; 5.0e9 covers the sum and leaves
  // 705032706.
  SetCoins(3.0e9);
  EXPECT_FALSE(info.CanSpendCoin());
  SetCoins(5.0e9);
  EXPECT_EQ(info.PayUpgradeCosts(), BuildingPurchaseResult::Done);
  EXPECT_DOUBLE_EQ(CoinAmount(), 5.0e9 - 2.0 * INT32_MAX);
}

}  // namespace
}  // namespace game
