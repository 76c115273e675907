// Every shipped building and upgrade track loads cleanly, and the numbers hold a new player's pace.
#include "game/town/model/BuildingTypes.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

#include "game/town/model/BankCommunityBuildingDataSO.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/ElectricityGeneratorCommunityBuildingDataSO.h"
#include "game/town/model/HouseBuildingDataSO.h"
#include "game/town/model/RestaurantCommercialBuidlingDataSO.h"
#include "game/town/model/SuperMarketCommercialBuidlingDataSO.h"
#include "game/town/model/WaterReservoirCommunityBuildingDataSO.h"

#include "tests/game/town/model/BuildingModelTestFixture.h"

namespace game {
namespace {

using namespace building_test;
using BuildingPtr = std::shared_ptr<BaseCityBuildingDataSO>;

// Loads the shipped buildings and upgrade tracks from the content folder and tests them as one
// set, so a change to a number in the assets can fail here without any code change. The fixture
// first scans the folders, loads the buildings and keeps the paths of the tracks; the tests then
// pick buildings by class or type number. They check that loading logs nothing, ids are unique,
// costs never fall, the first house can be paid for, income grows, and the town can supply the
// electricity and water its prices ask for.
constexpr int kLandDeeds = 1, kWater = 2, kElectricity = 3, kCoal = 4;
constexpr int kLandDeedOfficeType = 7;

/// Resource paths of every .json under `folder` (relative to the content root), sorted.
std::vector<std::string> AssetPaths(const std::string& folder) {
  std::vector<std::string> paths;
  const auto root = engine::Resources::Root();
  // Directory iteration has no fixed order, hence the sort at the end. A file
  // root/Buildings/Data/A.json becomes Buildings/Data/A, the form Resources::Load takes, with
  // forward slashes on every platform. A missing folder makes the iterator throw, which fails the
  // test.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    auto relative = std::filesystem::relative(entry.path(), root).replace_extension("");
    paths.push_back(relative.generic_string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

std::int64_t ItemCost(const BaseBuildingUpgradeLevelInfo& info, int item) {
  return info.GetCostTotals().ItemTotal(item);
}

class BuildingModelContent : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // Capturing begins after the base set-up, so log lines from starting the managers do not
    // count. From here on a single captured line fails the check at the end.
    engine::LogCapture capture;
    for (const auto& path : AssetPaths("Buildings/Data")) {
      auto building = engine::Resources::Load<BaseCityBuildingDataSO>(path);
      EXPECT_NE(building, nullptr) << path << " must load";
      // EXPECT lets the loop go on and report every broken file, while the null test keeps the map
      // free of null entries that the tests would dereference.
      if (building) buildings_[path] = building;
    }
    for (const auto& path : AssetPaths("Buildings/Upgrades")) trackPaths_.push_back(path);
    EXPECT_TRUE(capture.Lines().empty()) << "loading the buildings logged: "
                                         << (capture.Lines().empty() ? "" : capture.Lines().front());
  }

  // Returns matches in path order, as the map is sorted by path. The predicate receives the
  // building by reference; callers pass generic lambdas, in which As must be written with the
  // template keyword because the type of b is a template parameter.
  std::vector<BuildingPtr> OfKind(auto predicate) const {
    std::vector<BuildingPtr> out;
    for (const auto& [path, b] : buildings_)
      if (predicate(*b)) out.push_back(b);
    return out;
  }
  // Gives the first match in path order, or null when there is none, so callers must test the
  // result.
  BuildingPtr OfType(int buildingType) const {
    for (const auto& [path, b] : buildings_)
      if (b->buildingType == buildingType) return b;
    return nullptr;
  }

  std::map<std::string, BuildingPtr> buildings_;
  std::vector<std::string> trackPaths_;
};

TEST_F(BuildingModelContent, EveryTrackLoadsWithoutAnErrorAndBelongsToABuilding) {
  ASSERT_FALSE(trackPaths_.empty());
  // Tracks are compared by address. This works because loading a path again gives back the cached
  // object that the building already points to; with a separate copy per load every track would
  // seem unused.
  std::set<const BaseBuildingUpgradeDataSO*> used;
  std::set<int> componentIds;
  for (const auto& [path, b] : buildings_)
    for (const auto& track : b->GetUpgradeTracks()) {
      used.insert(track.get());
      EXPECT_TRUE(componentIds.insert(track->componentId).second)
          << "componentId " << track->componentId << " of " << path << " is not unique in the town";
    }
  // A track that no building refers to is loaded for the first time here, so its load errors land
  // in this capture and not in the one of the fixture.
  engine::LogCapture capture;
  for (const auto& path : trackPaths_) {
    auto track = engine::Resources::Load<BaseBuildingUpgradeDataSO>(path);
    ASSERT_NE(track, nullptr) << path;
    EXPECT_TRUE(used.count(track.get())) << path << " is shipped but no building lists it";
    EXPECT_GT(track->GetLevelCount(), 0) << path << " has no levels; capped lookups on it give nothing";
  }
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(BuildingModelContent, EveryKindIsShippedWithUniqueIds) {
  EXPECT_GE(OfKind([](auto& b) { return b.template As<HouseBuildingDataSO>() != nullptr; }).size(), 2u);
  std::set<int> houseStructures;
  for (const auto& h : OfKind([](auto& b) { return b.template As<HouseBuildingDataSO>() != nullptr; }))
    houseStructures.insert(h->buildingStructureType);
  EXPECT_GE(houseStructures.size(), 2u) << "at least two house variants";
  EXPECT_EQ(OfKind([](auto& b) { return b.template As<RestaurantCommercialBuidlingDataSO>() != nullptr; }).size(), 1u);
  EXPECT_EQ(OfKind([](auto& b) { return b.template As<SuperMarketCommercialBuidlingDataSO>() != nullptr; }).size(), 1u);
  EXPECT_EQ(OfKind([](auto& b) { return b.template As<BankCommunityBuildingDataSO>() != nullptr; }).size(), 1u);
  EXPECT_EQ(
      OfKind([](auto& b) { return b.template As<ElectricityGeneratorCommunityBuildingDataSO>() != nullptr; }).size(),
      1u);
  EXPECT_NE(OfType(kLandDeedOfficeType), nullptr) << "the land-deed office opens the mine";
  std::set<int> ids;
  for (const auto& [path, b] : buildings_) EXPECT_TRUE(ids.insert(b->buildingId).second) << path;
}

TEST_F(BuildingModelContent, CostsNeverFallFromOneLevelToTheNext) {
  for (const auto& path : trackPaths_) {
    auto track = engine::Resources::Load<BaseBuildingUpgradeDataSO>(path);
    ASSERT_NE(track, nullptr);
    SCOPED_TRACE(path);
    // Starts at 0 and then follows the previous level. Equal costs pass: 10, 10, 20 is fine, while
    // 10, 20, 15 fails at the third level. An item priced at one level and absent from the next
    // also counts as a drop.
    std::int64_t coins = 0;
    std::map<int, std::int64_t> items;
    for (const auto& info : track->baseBuildingUpgradeLevelInfos) {
      const auto totals = info.GetCostTotals();
      EXPECT_GE(totals.CurrencyTotal(1), coins) << "coin cost drops at level " << info.level;
      coins = totals.CurrencyTotal(1);
      for (int item : {kLandDeeds, kWater, kElectricity, kCoal}) {
        EXPECT_GE(totals.ItemTotal(item), items[item]) << "item " << item << " cost drops at level " << info.level;
        items[item] = totals.ItemTotal(item);
      }
    }
  }
}

TEST_F(BuildingModelContent, TheFirstHousesAreAffordableOnAFirstRun) {
  // First run: the starting balances plus what the free levels of the default buildings hand out.
  auto office = OfType(kLandDeedOfficeType);
  ASSERT_NE(office, nullptr);
  EXPECT_TRUE(office->buildingInstallCosts.empty()) << "the office is built on first run and must cost nothing";
  // Adds up the land deeds that the starting levels of the office's tracks hand out. A track for
  // which the level lookup gives null adds nothing.
  int deeds = 0;
  for (const auto& track : office->GetUpgradeTracks())
    if (const auto* free = track->GetUpgradeDataOfLevel(track->GetInitialLevel(), false))
      for (const auto& perk : free->buildingUpgradePerks)
        if (perk->GetUpgradePerkType() == BuildingUpgradePerkType::Inventory_Reward_Increase &&
            perk->GetSubjectId() == kLandDeeds)
          deeds += static_cast<int>(perk->GetUpgradePerkAmount());
  SetItem(kLandDeeds, deeds);
  EXPECT_DOUBLE_EQ(CoinAmount(), 500) << "content/Resources/Currencies/Coins.json starts new players at 500";

  auto houses = OfKind([](auto& b) { return b.template As<HouseBuildingDataSO>() != nullptr; });
  auto byPrice = [](const BuildingPtr& a, const BuildingPtr& b) {
    return a->GetInstallCostTotals().CurrencyTotal(1) < b->GetInstallCostTotals().CurrencyTotal(1);
  };
  // Sorting by coin price puts the starter house, which costs nothing, at index 0 and the cheapest
  // house to be bought at index 1. Item costs play no part in the order.
  std::sort(houses.begin(), houses.end(), byPrice);
  ASSERT_GE(houses.size(), 2u);
  EXPECT_TRUE(houses[0]->buildingInstallCosts.empty()) << "the default house is a starter variant that costs nothing";
  const auto& firstBuilt = houses[1];
  SCOPED_TRACE(firstBuilt->buildingName);
  EXPECT_EQ(firstBuilt->CheckInstall(), BuildingPurchaseResult::Done)
      << "500 coins and " << deeds << " land deeds must pay for the first house the player builds";
  // Must be an ASSERT, as the optional is dereferenced on the next lines.
  ASSERT_TRUE(firstBuilt->buildingInstallTime.has_value());
  EXPECT_GE(firstBuilt->buildingInstallTime->GetTotalSeconds(), 20.0);
  EXPECT_LE(firstBuilt->buildingInstallTime->GetTotalSeconds(), 40.0) << "the first minute must not be a wait";
  EXPECT_EQ(firstBuilt->PayBuildingInstallCosts(), BuildingPurchaseResult::Done);
  // The first upgrade of the starter house is in reach right after.
  const auto& starterTrack = houses[0]->GetUpgradeTracks().at(0);
  // Runs after the payment above, so the upgrade is checked against what is left of the 500 coins,
  // not the full balance.
  EXPECT_EQ(starterTrack->CheckUpgrade(0), BuildingPurchaseResult::Done) << "a first upgrade within five minutes";
}

TEST_F(BuildingModelContent, IncomeGrowsWithEveryHouseLevelAndServiceStaysFinite) {
  for (const auto& house : OfKind([](auto& b) { return b.template As<HouseBuildingDataSO>() != nullptr; })) {
    SCOPED_TRACE(house->buildingName);
    const auto* h = house->As<HouseBuildingDataSO>();
    EXPECT_GT(h->GetBaseProductionCurrencyAmountPerHour(), 0.0f);
    EXPECT_GT(h->GetPopulationIncreaseAmount(), 0);
    const auto& track = house->GetUpgradeTracks().at(0);
    // The first level must itself bring income, and every further one must raise it strictly: 10
    // followed by 10 fails here.
    float last = 0.0f;
    for (int level = 1; level <= track->GetLevelCount(); ++level) {
      const float income = track->GetIncomeIncreaseOfLevels(1, level);
      EXPECT_GT(income, last) << "level " << level << " adds no income";
      last = income;
    }
  }
  for (const auto& service : OfKind([](auto& b) {
         return b.template As<ICurrencyProductionData>() != nullptr && b.template As<HouseBuildingDataSO>() == nullptr;
       })) {
    SCOPED_TRACE(service->buildingName);
    for (bool atTop : {false, true}) {
      // Fresh totals for each pass keep the two ends apart. All tracks of a building are added
      // together, first at their starting levels and then at their last ones, so levels in between
      // are not checked.
      BuildingUpgradePerkTotals totals;
      for (const auto& track : service->GetUpgradeTracks())
        track->AddPerkTotals(atTop ? track->GetLevelCount() : track->GetInitialLevel(), totals);
      EXPECT_GE(totals.ServerCount(), 1);
      EXPECT_GE(totals.SeatsCapacity(), 1);
      EXPECT_GE(totals.WaitingQueueLength(), 1);
      EXPECT_GE(totals.serveTimeSeconds, 1.0) << "faster-service levels must leave a serve time of a second or more";
    }
    const auto totals = service->GetInstallCostTotals();
    EXPECT_GT(totals.ItemTotal(kWater), 0) << "commercial buildings need water";
    EXPECT_GT(totals.ItemTotal(kElectricity), 0) << "commercial buildings need electricity";
  }
}

TEST_F(BuildingModelContent, ResourceLoopsClose) {
  // Electricity only comes from the generator's coal-fed levels; it must cover every electricity price.
  auto generator =
      OfKind([](auto& b) { return b.template As<ElectricityGeneratorCommunityBuildingDataSO>() != nullptr; });
  ASSERT_EQ(generator.size(), 1u);
  double electricityMade = 0.0;
  std::int64_t coalCost = 0;
  for (const auto& track : generator[0]->GetUpgradeTracks())
    for (const auto& info : track->baseBuildingUpgradeLevelInfos) {
      coalCost += ItemCost(info, kCoal);
      for (const auto& perk : info.buildingUpgradePerks)
        if (perk->GetUpgradePerkType() == BuildingUpgradePerkType::Inventory_Reward_Increase &&
            perk->GetSubjectId() == kElectricity)
          electricityMade += perk->GetUpgradePerkAmount();
    }
  EXPECT_GT(coalCost, 0) << "the generator's upgrades burn coal";
  std::int64_t electricityNeeded = 0;
  std::int64_t largestWaterPrice = 0;
  // Electricity is summed over all installs and upgrade levels, with each building counted once,
  // since the supply is a fixed total. Water needs only the largest single price, because what
  // matters there is whether the store can hold enough for one purchase.
  for (const auto& [path, b] : buildings_) {
    electricityNeeded += b->GetInstallCostTotals().ItemTotal(kElectricity);
    largestWaterPrice = std::max(largestWaterPrice, b->GetInstallCostTotals().ItemTotal(kWater));
    for (const auto& track : b->GetUpgradeTracks())
      for (const auto& info : track->baseBuildingUpgradeLevelInfos) {
        electricityNeeded += ItemCost(info, kElectricity);
        largestWaterPrice = std::max(largestWaterPrice, ItemCost(info, kWater));
      }
  }
  EXPECT_GE(electricityMade, static_cast<double>(electricityNeeded));
  // Water is bounded by the reservoir: a new reservoir must hold the restaurant's water, a full one any price.
  auto reservoirs = OfKind([](auto& b) {
    return b.template As<WaterReservoirCommunityBuildingDataSO>() != nullptr && b.buildingType != kLandDeedOfficeType;
  });
  ASSERT_EQ(reservoirs.size(), 1u);
  const auto& tank = reservoirs[0]->GetUpgradeTracks().at(0);
  // The map sets a level for track 0 only, so capacity from other tracks would not help here.
  // Passing the initial level and then the level count gives the capacity when new and when fully
  // upgraded.
  const float newCapacity = reservoirs[0]->GetInventoryCapacityIncreaseCount(kWater, {{0, tank->GetInitialLevel()}});
  const float fullCapacity = reservoirs[0]->GetInventoryCapacityIncreaseCount(kWater, {{0, tank->GetLevelCount()}});
  auto restaurant = OfKind([](auto& b) { return b.template As<RestaurantCommercialBuidlingDataSO>() != nullptr; });
  ASSERT_EQ(restaurant.size(), 1u);
  EXPECT_GE(newCapacity, static_cast<float>(restaurant[0]->GetInstallCostTotals().ItemTotal(kWater)));
  EXPECT_GE(fullCapacity, static_cast<float>(largestWaterPrice));
}

}  // namespace
}  // namespace game
