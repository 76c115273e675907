// Upgrade tracks: level lookups, initial levels, top-level purchases and perk sums over bought levels.
#include "game/town/model/BaseBuildingUpgradeDataSO.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

#include "tests/game/town/model/BuildingModelTestFixture.h"

namespace game {
namespace {

using namespace building_test;

// One lookup in a track of `levelCount` levels. Levels count from 1, which leaves 0 free to mean
// that no entry is expected.
struct LookupCase {
  const char* name;
  int levelCount;
  int level;
  bool cap;
  int expectedLevel;  // 0 = none
};

class BuildingModelLevelLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(BuildingModelLevelLookup, FindsEntryAtLevelMinusOne) {
  const LookupCase& c = GetParam();
  auto track = Track(1, c.levelCount);
  const BaseBuildingUpgradeLevelInfo* info = track->GetUpgradeDataOfLevel(c.level, c.cap);
  if (c.expectedLevel == 0) {
    EXPECT_EQ(info, nullptr) << "level " << c.level << " of a " << c.levelCount << "-level track must give none";
  } else {
    // The assertion ends the test on null, so the lines below can read the entry.
    ASSERT_NE(info, nullptr) << "level " << c.level << " must give an entry";
    EXPECT_EQ(info->level, c.expectedLevel) << "level n is the entry at position n - 1";
    // Comparing addresses shows that the entry is the track's own and not a copy. It therefore
    // stays valid only while the track lives and its level list is not changed.
    EXPECT_EQ(info, &track->baseBuildingUpgradeLevelInfos[c.expectedLevel - 1]);
  }
}

// The INT_MIN row covers the order of work: `level - 1` would overflow there, so the cap has to be
// applied before the subtraction. An empty track has nothing to cap to and gives none either way.
INSTANTIATE_TEST_SUITE_P(
    Table, BuildingModelLevelLookup,
    ::testing::Values(LookupCase{"Level0Uncapped", 3, 0, false, 0}, LookupCase{"Level0Capped", 3, 0, true, 1},
                      LookupCase{"Level1", 3, 1, false, 1}, LookupCase{"Level3", 3, 3, false, 3},
                      LookupCase{"Level4Uncapped", 3, 4, false, 0}, LookupCase{"Level4Capped", 3, 4, true, 3},
                      LookupCase{"NegativeCapped", 3, -5, true, 1}, LookupCase{"IntMinCapped", 3, INT_MIN, true, 1},
                      LookupCase{"IntMaxCapped", 3, INT_MAX, true, 3},
                      // Regression: capping on a track without levels used to read past an empty list.
                      LookupCase{"EmptyTrackCappedLow", 0, 0, true, 0},
                      LookupCase{"EmptyTrackCappedHigh", 0, 4, true, 0},
                      LookupCase{"EmptyTrackUncapped", 0, 1, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildingModelTrack, InitialLevelIsOwnedOnlyWhenTheFirstLevelIsFree) {
  EXPECT_EQ(Track(1, 3, /*freeFirst=*/true)->GetInitialLevel(), 1);
  EXPECT_EQ(Track(1, 3, /*freeFirst=*/false)->GetInitialLevel(), 0) << "a first level costing coins is bought";
  EXPECT_EQ(Track(1, 0)->GetInitialLevel(), 0);
  // A price of a single coin is the smallest that makes the first level a purchase, so the initial
  // level has to be 0.
  auto oneCoin = Track(1, 0);
  oneCoin->baseBuildingUpgradeLevelInfos.push_back(Level(1, {UpgradeCoins(1)}));
  EXPECT_EQ(oneCoin->GetInitialLevel(), 0);
}

TEST(BuildingModelTrack, FullyUpgradedAtAndPastTheLastLevel) {
  auto track = Track(1, 3);
  EXPECT_FALSE(track->IsFullyUpgraded(2));
  EXPECT_TRUE(track->IsFullyUpgraded(3));
  EXPECT_TRUE(track->IsFullyUpgraded(7));
  // A track without levels has nothing left to buy, so even level 0 counts as fully upgraded.
  EXPECT_TRUE(Track(1, 0)->IsFullyUpgraded(0));
  EXPECT_EQ(track->GetNextLevelToBuy(2)->level, 3);
  // Past the last level there is no entry to buy, so callers have to expect null.
  EXPECT_EQ(track->GetNextLevelToBuy(3), nullptr);
  EXPECT_EQ(track->GetNextLevelToBuy(-4)->level, 1) << "a broken negative saved level still buys level 1 next";
}

TEST(BuildingModelTrack, CountedLevelsRunFromTheInitialLevelToTheSavedLevelAndStopAtTheEnd) {
  auto track = Track(1, 4, /*freeFirst=*/true);
  // A saved level of 0 counts nothing, even though the first level is free; the saved number
  // decides.
  EXPECT_TRUE(track->GetCountedLevels(0).empty());
  EXPECT_EQ(track->GetCountedLevels(2).size(), 2u);
  // A corrupt saved level must neither count missing levels nor loop up to INT_MAX.
  EXPECT_EQ(track->GetCountedLevels(INT_MAX).size(), 4u);
}

TEST(BuildingModelTrack, IncomeCountsOnlyTheFirstIncomePerkOfEachBoughtLevel) {
  BaseBuildingUpgradeDataSO track;
  track.baseBuildingUpgradeLevelInfos = {
      Level(1, {}, {Income(1, 10), Income(1, 5)}),                   // free: owned from placement
      Level(2, {UpgradeCoins(50)}, {Income(2, 3), Income(1, 100)}),  // first income perk is for gems
      Level(3, {UpgradeCoins(80)}, {Seats(1), Income(1, 7)}),
  };
  // The level holds 10 and 5 coins, but the second perk is skipped, so the result is 10 and not
  // 15.
  EXPECT_FLOAT_EQ(track.GetInitialLevelIncomeIncrease(1), 10.0f) << "only the first income perk counts";
  EXPECT_FLOAT_EQ(track.GetInitialLevelIncomeIncrease(2), 0.0f);
  struct Row {
    int saved;
    float coins;
    float gems;
  };
  // Level 2 adds 3 gems, and its 100 coins are ignored because they come second. Level 3 adds 7
  // coins, since the seats perk before them is not an income perk. Coins end at 10 + 7 = 17, and a
  // saved level of 9 adds nothing more.
  for (const Row& row : {Row{0, 0, 0}, Row{1, 10, 0}, Row{2, 10, 3}, Row{3, 17, 3}, Row{9, 17, 3}}) {
    SCOPED_TRACE("saved level " + std::to_string(row.saved));
    EXPECT_FLOAT_EQ(track.GetIncomeIncreaseOfLevels(1, row.saved), row.coins);
    EXPECT_FLOAT_EQ(track.GetIncomeIncreaseOfLevels(2, row.saved), row.gems);
  }
}

TEST(BuildingModelTrack, PerkSumsPerTypeOverBoughtLevels) {
  BaseBuildingUpgradeDataSO track;
  // The defaults belong to the building itself, so they count from saved level 0, but only where
  // the caller asks for them.
  track.buildingDefaultPerkValues = {Seats(2), ServeTime(5.0f), Servers(1)};
  track.baseBuildingUpgradeLevelInfos = {
      Level(1, {UpgradeCoins(10)}, {Seats(1), ServeTime(-0.5f)}),
      Level(2, {UpgradeCoins(20)}, {Servers(1), Seats(2), Usage(2, 3)}),
      Level(3, {UpgradeCoins(30)}, {Usage(2, 4), Usage(2, 1), Usage(3, 9)}),
  };
  struct Row {
    int saved;
    float seatsNoDefaults;
    float seats;
    float servers;
    float serveTime;
    float water;
  };
  // At saved level 3 seats are 2 + 1 + 2 = 5, or 3 without defaults. Serve time is 5 - 0.5 = 4.5,
  // and water is 3 + 4 + 1 = 8; the 9 belongs to item 3 and is left out.
  for (const Row& row :
       {Row{0, 0, 2, 1, 5.0f, 0}, Row{1, 1, 3, 1, 4.5f, 0}, Row{2, 3, 5, 2, 4.5f, 3}, Row{3, 3, 5, 2, 4.5f, 8}}) {
    SCOPED_TRACE("saved level " + std::to_string(row.saved));
    EXPECT_FLOAT_EQ(track.SumPerksOfType(BuildingUpgradePerkType::Seats_Capacity_Increase, row.saved, false),
                    row.seatsNoDefaults);
    EXPECT_FLOAT_EQ(track.SumPerksOfType(BuildingUpgradePerkType::Seats_Capacity_Increase, row.saved, true), row.seats);
    EXPECT_FLOAT_EQ(track.SumPerksOfType(BuildingUpgradePerkType::Server_Count_Increase, row.saved, true), row.servers);
    EXPECT_FLOAT_EQ(track.SumPerksOfType(BuildingUpgradePerkType::Service_Speed_Increase, row.saved, true),
                    row.serveTime);
    EXPECT_FLOAT_EQ(track.GetInventoryUsageOfLevels(2, row.saved), row.water) << "every water usage perk counts";
    // The totals start empty for each row, because adding a track sums onto what is already there.
    // The result matches the sums with defaults, so AddPerkTotals includes them.
    BuildingUpgradePerkTotals totals;
    track.AddPerkTotals(row.saved, totals);
    EXPECT_EQ(totals.SeatsCapacity(), static_cast<int>(row.seats));
    EXPECT_EQ(totals.ServerCount(), static_cast<int>(row.servers));
    EXPECT_FLOAT_EQ(totals.ServeTimeSeconds(), row.serveTime);
  }
}

TEST(BuildingModelTrack, CapacityTakesTheFirstRewardOrCapacityPerkOfTheItemPerLevel) {
  // The reservoir example: level 1 rewards 100 water, level 3 has capacity 50 then 30; at level 3 it holds 150.
  BaseBuildingUpgradeDataSO track;
  track.buildingDefaultPerkValues = {Capacity(2, 1000)};
  track.baseBuildingUpgradeLevelInfos = {
      Level(1, {UpgradeCoins(1)}, {Reward(2, 100)}),
      Level(2, {UpgradeCoins(2)}, {Capacity(3, 40)}),
      Level(3, {UpgradeCoins(3)}, {Capacity(3, 7), Capacity(2, 50), Capacity(2, 30)}),
  };
  // Level 1 gives 100 and level 3 gives 50; the later 30 for the same item is skipped, as is the
  // default of 1000.
  EXPECT_FLOAT_EQ(track.GetInventoryCapacityOfLevels(2, 3), 150.0f) << "defaults are not counted; one perk per level";
  EXPECT_FLOAT_EQ(track.GetInventoryCapacityOfLevels(2, 2), 100.0f);
  // The first perk is picked per item, so level 3 gives 7 for item 3 and 50 for item 2. Item 3
  // holds 40 + 7 = 47.
  EXPECT_FLOAT_EQ(track.GetInventoryCapacityOfLevels(3, 3), 47.0f);
}

TEST(BuildingModelTrack, ServeTimeOfZeroOrBelowNeverDividesByZero) {
  BuildingUpgradePerkTotals totals;
  totals.Add(Servers(2).get());
  totals.Add(Seats(4).get());
  EXPECT_DOUBLE_EQ(totals.ServingsPerSecond(), 2.0 / BuildingUpgradePerkTotals::kMinimumServeTimeSeconds)
      << "a serve time of 0 is held at one frame";
  // The negative sum is kept and only reads as 0. That is why adding 7 below gives 4 seconds and
  // not 7.
  totals.Add(ServeTime(-3.0f).get());
  EXPECT_FLOAT_EQ(totals.ServeTimeSeconds(), 0.0f) << "a negative summed serve time reads as 0";
  EXPECT_TRUE(std::isfinite(totals.ServingsPerSecond()));
  totals.Add(ServeTime(7.0f).get());
  EXPECT_DOUBLE_EQ(totals.ServingsPerSecond(), 0.5) << "two servers, 4 s each";
  BuildingUpgradePerkTotals noServers;
  noServers.Add(Seats(3).get());
  // With no servers and no serve time the rate has to be 0, not the NaN that 0 / 0 would give.
  EXPECT_DOUBLE_EQ(noServers.ServingsPerSecond(), 0.0);
}

TEST(BuildingModelTrack, WholeNumberSumsDoNotOverflow) {
  BuildingUpgradePerkTotals totals;
  // 2^30 is exact as the float a perk amount travels as; three of them pass INT_MAX.
  for (int i = 0; i < 3; ++i) totals.Add(Seats(1 << 30).get());
  // The sum is 3,221,225,472, which needs the 64-bit field; INT_MAX is 2,147,483,647.
  EXPECT_EQ(totals.seatsCapacity, 3LL << 30);
  EXPECT_EQ(totals.SeatsCapacity(), INT_MAX) << "the 64-bit sum is read back clamped, not wrapped negative";
}

TEST(BuildingModelTrack, ReadingRejectsALevelNumberThatDisagreesWithItsPosition) {
  // The perk in the JSON names its class through "$type", so the types are registered before
  // anything is read.
  RegisterBuildingTypes();
  // The capture has to exist before the read, because the message is logged while reading.
  engine::LogCapture capture;
  const auto j = nlohmann::json::parse(R"({"componentId": 5, "baseBuildingUpgradeLevelInfos": [
      {"buildingUpgradePerks": [{"$type": "SeatsCapacityIncreaseUpgradePerk", "seatsCapacityIncrease": 2}]},
      {"level": 3}]})");
  engine::ReadContext ctx("Track.json");
  BaseBuildingUpgradeDataSO track;
  engine::ReadValue(j, track, ctx);
  EXPECT_EQ(track.baseBuildingUpgradeLevelInfos.at(0).level, 1) << "an absent number takes its position";
  // The first entry has no level number and is not an error; just the second one, which says 3
  // where position 1 requires 2, is counted.
  EXPECT_EQ(ctx.ErrorCount(), 1);
  EXPECT_TRUE(capture.Contains("level 3 is at position 1; it must be 2"));
}

}  // namespace
}  // namespace game
