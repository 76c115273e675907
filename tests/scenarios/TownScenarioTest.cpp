// The town in the running game: first run, placement, construction across restarts, income,
// upgrades and the earnings while away.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/nav/NavMesh.h"
#include "engine/platform/Prefs.h"
#include "engine/render/GlyphIcons.h"

#include "game/foundation/economy/CoinCurrency.h"
#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/foundation/managers/SceneLoaders.h"
#include "game/foundation/time/CustomTime.h"
#include "game/town/agents/CityAgentGeneratorComponent.h"
#include "game/town/buildings/BuildingUpgradeMeshHandler.h"
#include "game/town/model/BuildingUpgradePerkType.h"
#include "game/town/model/IdleEarningsManager.h"

#include "tests/scenarios/TownFixture.h"

namespace game::testing {
namespace {

// Folds the balance, held as a mantissa and a power of ten, into one double that the tests can
// compare: mantissa 4.6 with exponent 2 reads as 460. It asks DataManager on every call, so a
// value kept in a local is a snapshot from before the next action.
double CoinAmount() {
  const BigNumber big = DataManager::Instance()->GetCoinCurrency()->BigValue();
  return BigNumber::ScaleByPowerOfTen(big.mantissa, big.exponent);
}

class TownScenario : public TownTest {
 protected:
  /// Runs `seconds` of frames with the wall clock moving along.
  void Pass(double seconds, double dt = 1.0 / 60.0) {
    // The 1e-9 margin absorbs the rounding that builds up when dt is summed; without it, t could
    // end a hair below `seconds` and run one frame too many. The clock moves before the frame, so
    // code that reads the time inside the frame already sees the new value.
    for (double t = 0; t < seconds - 1e-9; t += dt) {
      clock_->Advance(engine::TimeSpan::FromSeconds(dt));
      Frames(1, dt);
    }
  }
  // Moves no clock between the halves, so the town comes back with no time away. Tests about
  // absence call StopTown and StartTownAgain themselves and advance the clock in between.
  void Restart() {
    StopTown();
    StartTownAgain();
  }
};

TEST_F(TownScenario, FirstRunWritesTheDefaultSlotsOnceAndChargesThemOnce) {
  RegisterTestTown();
  // Gives the default house a price, so the balance shows how often it was charged: 500 - 40 = 460
  // after one set-up, while a second charge would leave 420. It has to be in place before
  // StartTown, which does the buying.
  Override(
      "Test/Buildings/FreeHouse",
      {{"$type", "HouseBuildingDataSO"},
       {"buildingType", 1},
       {"buildingStructureType", 101},
       {"buildingId", 102},
       {"generationCurrencyId", 1},
       {"baseCurrencyGenerationPerHour", 100},
       {"housePopulation", 2},
       {"buildingInstallCosts", {{{"$type", "BuildingCurrencyCost"}, {"currencyId", 1}, {"currencyAmount", 40}}}}});
  StartTown();
  // Compares the whole saved text, so key names, key order and the flag stored as the string
  // "True" are all pinned. A change to the record's layout fails here even when the game can still
  // read its own output.
  EXPECT_EQ(
      engine::Prefs::GetString("TovrenPData_7"),
      R"({"tovrenId":7,"tovrenBuildingSlotPlayerDatas":[{"tovrenSlotId":1,"tovrenSlotBuildingTypeId":1,)"
      R"("tovrenSlotBuildingStructureTypeId":101,"tovrenSlotBuildingId":102,"buildingPersistantData":{"IsInstalled":"True"},)"
      R"("buildingFacilityUpgradesData":{}}]})");
  EXPECT_DOUBLE_EQ(CoinAmount(), 460) << "the default house's 40 coins are charged from the starting 500";
  EXPECT_FLOAT_EQ(Population().Value(), 2);
  EXPECT_NE(Slot(1).CityBuilding(), nullptr);
  EXPECT_TRUE(Slot(1).IsInstalled());
  const auto progress = PlayerPersistantData::GetMainPlayerProgressData();
  ASSERT_TRUE(progress);
  // The saved list must name the town, because a later start looks there to decide whether a
  // record exists. The restart below and the next test depend on that.
  EXPECT_NE(std::find(progress->currentSavedTovrenDatas.begin(), progress->currentSavedTovrenDatas.end(), kTownId),
            progress->currentSavedTovrenDatas.end());

  Restart();
  EXPECT_DOUBLE_EQ(CoinAmount(), 460) << "a second start must not run the first-run set-up again";
  EXPECT_FLOAT_EQ(Population().Value(), 2);
}

TEST_F(TownScenario, ATownMissingFromTheSavedListIsAddedSoItsRecordIsFoundNextTime) {
  RegisterTestTown();
  // Sets up progress that carries the town's id while the list of saved towns is empty. The first
  // start has to repair the list; otherwise the restart would take the town for a new one again.
  PlayerPersistantData::SetMainPlayerProgressData(MainPlayerProgressData{kTownId, {}});
  StartTown();
  const double coins = CoinAmount();
  Restart();
  EXPECT_DOUBLE_EQ(CoinAmount(), coins);
  // Counts the slot records after the restart: a default set-up that ran twice and appended its
  // slot again would show 2 here.
  EXPECT_EQ(Record().tovrenBuildingSlotPlayerDatas.size(), 1u);
}

TEST_F(TownScenario, HourlyIncomeIsBasePlusBoughtLevelsTimesTheBanks) {
  RegisterTestTown(/*houseInstallSeconds=*/0);
  StartTown();
  Place(101, 2);
  Place(103, 4);
  const auto& rooms = *Data(101)->GetUpgradeTracks()[0];
  TovrenManager::Instance()->UpgradeBuildingFacility(Slot(2), rooms);
  // One bank adds 0.5 to a base of 1. The house makes 15 an hour with its bought level, so the
  // rate checked below is 15 × 1.5 = 22.5.
  EXPECT_FLOAT_EQ(TovrenCurrencyCalculator::CurrencyIncomeGlobalMultiplier(), 1.5f);
  auto* production = Slot(2).CityBuilding()->GetBuildingComponent<BuildingCurrencyProductionComponent>();
  ASSERT_NE(production, nullptr);
  EXPECT_FLOAT_EQ(production->CurrencyGenerationPerHour(), 22.5f);
  EXPECT_TRUE(production->IsProducing()) << "an instant build starts producing at once";

  int payments = 0;
  double lastPaid = 0, firstGap = 0, elapsed = 0;
  // The post-increment makes the condition true on the second payment only, so firstGap spans
  // payment one to payment two and leaves out the time before the first. The lambda writes to
  // locals by reference, so these must outlive the production's use of it.
  production->RegisterCurrencyGenerationCompleteAction(this, 1, [&] {
    if (payments++ == 1) firstGap = elapsed - lastPaid;
    lastPaid = elapsed;
  });
  // Unlike Pass, this steps frames without touching clock_. `elapsed` grows after the frame, so a
  // callback reads the time at which its frame began; the offset is the same for both payments and
  // cancels out in the gap.
  auto run = [&](double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      Frames(1);
      elapsed += 1.0 / 60.0;
    }
  };
  // 62 s leaves two seconds of slack after the second 30 s period, enough for the odd extra frame,
  // and stays far from a third payment.
  run(62);
  EXPECT_EQ(payments, 2);
  EXPECT_NEAR(firstGap, 30.0, 0.1) << "one town hour is 30 s at time scale 1";

  TovrenManager::SetTovrenTimeScale(2);
  payments = 0;
  // At 15 s a payment, 31 s holds two whether or not progress is left from the first run: with 2 s
  // carried over they come at about 14 s and 29 s, and the third only at 44 s.
  run(31);
  EXPECT_EQ(payments, 2) << "about every 15 s at time scale 2";
  TovrenManager::SetTovrenTimeScale(0);
  payments = 0;
  run(60);
  EXPECT_EQ(payments, 0) << "time scale 0 stops production";
  // The scale is set through a static call and not on an object of this test, so it is put back to
  // 1 before the remaining checks.
  TovrenManager::SetTovrenTimeScale(1);

  Place(104, 5);
  EXPECT_FLOAT_EQ(TovrenCurrencyCalculator::CurrencyIncomeGlobalMultiplier(), 2.0f) << "two banks of 0.5";
  // Reads through the pointer fetched before the second bank was placed: the rate must follow the
  // banks by itself, 15 × 2.0 = 30.
  EXPECT_FLOAT_EQ(production->CurrencyGenerationPerHour(), 30.0f);
}

TEST_F(TownScenario, PlacingAHouseStartsAConstructionThatCompletesOnce) {
  RegisterTestTown(600);
  StartTown();
  int installedEvents = 0;
  // Adds the comparison's result, 0 or 1, so events for other slots do not count. Subscribing
  // after StartTown also keeps the default house's set-up out of the tally.
  auto sub =
      TovrenManager::onBuildingInstalled.Add([&](BuildingSlot* s) { installedEvents += s->buildingSlotID == 2; });
  // Taken before Place because the saved end time is compared as exact text below; a clock step
  // between the two would shift it away from placedAt + 600 s.
  const engine::DateTime placedAt = CustomTime::GetCurrentTime();
  Place(101, 2);
  EXPECT_FLOAT_EQ(Population().Value(), 2 + 4) << "population comes at placement";
  EXPECT_EQ(installedEvents, 1);
  // A copy of the record as it stands now. It does not follow later writes, which is why it is
  // fetched again after completion.
  auto slotRecord = *Record().GetSlotDataOf(2);
  EXPECT_EQ(slotRecord.buildingPersistantData.at("IsInstalled"), "False");
  EXPECT_EQ(slotRecord.buildingPersistantData.at("InstallationEndTime"),
            (placedAt + engine::TimeSpan::FromSeconds(600)).ToString("o"));
  auto* production = Slot(2).CityBuilding()->GetBuildingComponent<BuildingCurrencyProductionComponent>();
  EXPECT_FALSE(production->IsProducing());
  EXPECT_TRUE(Slot(2).CityBuilding()->ConstructionBuilding.Get()->activeSelf());

  // Brackets the end of the 600 s build: 599.5 s is still too early, and 1.5 s more reaches 601 s,
  // one second past it. A step of 0.25 is exact in binary, so the sums carry no rounding error.
  Pass(599.5, 0.25);
  EXPECT_FALSE(Slot(2).IsInstalled());
  Pass(1.5, 0.25);
  EXPECT_TRUE(Slot(2).IsInstalled()) << "completion comes at most a second after the end time";
  slotRecord = *Record().GetSlotDataOf(2);
  // Completion must remove the key and not only turn the flag, since a leftover end time would
  // still describe a running construction to the next load.
  EXPECT_EQ(slotRecord.buildingPersistantData.count("InstallationEndTime"), 0u);
  EXPECT_EQ(installedEvents, 2) << "raised at placement and again at completion";
  // The installed event is raised twice, but the mission report must come once; a report tied to
  // the event would count the house double.
  EXPECT_EQ(std::count(progression_->calls.begin(), progression_->calls.end(), "BuildBuilding(101)"), 1);
  EXPECT_TRUE(production->IsProducing());
  EXPECT_TRUE(Slot(2).CityBuilding()->MainBuilding.Get()->activeSelf());
  EXPECT_FALSE(Slot(2).CityBuilding()->ConstructionBuilding.Get()->activeSelf());
  // The event belongs to the class and outlives this test, while the handler holds a reference to
  // the local installedEvents. Leaving it subscribed would let a later event write to a dead
  // variable.
  TovrenManager::onBuildingInstalled.Remove(sub);
}

TEST_F(TownScenario, AConstructionThatEndedWhileClosedCompletesDuringLoad) {
  RegisterTestTown(600);
  StartTown();
  Place(101, 2);
  Place(105, 6);
  EXPECT_FALSE(Slot(6).IsInstalled()) << "a resource building under construction is not installed";
  StopTown();
  // 700 s passes the 600 s build time while no town is running. No Pass follows the start, so the
  // completion has to happen within the load itself.
  clock_->Advance(engine::TimeSpan::FromSeconds(700));
  StartTownAgain();
  for (int slot : {2, 6}) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_TRUE(Slot(slot).IsInstalled());
    EXPECT_EQ(Record().GetSlotDataOf(slot)->buildingPersistantData.count("InstallationEndTime"), 0u);
  }
  // Counted over both runs: the load must report a construction that ended while closed, and
  // report it once.
  EXPECT_EQ(std::count(progression_->calls.begin(), progression_->calls.end(), "BuildBuilding(101)"), 1);
  EXPECT_EQ(std::count(progression_->calls.begin(), progression_->calls.end(), "BuildBuilding(105)"), 1);
  EXPECT_TRUE(Slot(2).CityBuilding()->GetBuildingComponent<BuildingCurrencyProductionComponent>()->IsProducing());
}

TEST_F(TownScenario, AResourceConstructionRunningAcrossARestartStillCompletes) {
  RegisterTestTown(600);
  StartTown();
  Place(105, 6);
  StopTown();
  clock_->Advance(engine::TimeSpan::FromSeconds(100));
  StartTownAgain();
  EXPECT_FALSE(Slot(6).IsInstalled()) << "the saved construction keeps its flag after the slot set-up";
  auto* install = Slot(6).CityBuilding()->GetBuildingComponent<BuildingInstallationHandlerComponent>();
  EXPECT_TRUE(install->IsInstallOnGoing());
  // 100 of the 600 s went by while closed, so 500 remain and 502 s goes just past the end. Had the
  // load begun the construction afresh, it would still lack 98 s and the slot would not be
  // installed.
  Pass(502, 0.25);
  EXPECT_TRUE(Slot(6).IsInstalled());
  EXPECT_EQ(std::count(progression_->calls.begin(), progression_->calls.end(), "BuildBuilding(105)"), 1);
}

TEST_F(TownScenario, UpgradesSaveTheLevelBeforeTellingAndReportToMissions) {
  RegisterTestTown(0);
  StartTown();
  Place(101, 2);
  const auto& rooms = *Data(101)->GetUpgradeTracks()[0];
  // -1 is no valid level, so a listener that was not called at all can be told from one that saw
  // level 0.
  int levelSeenByListener = -1;
  // Reads the level from the saved record at the moment of the event. It sees 1 only if the
  // upgrade is stored before the event is raised; with the order reversed it would see 0.
  auto sub = TovrenManager::onBuildingUpgraded.Add([&](BuildingSlot* s) {
    levelSeenByListener = s->GetTovrenBuildingSlotPlayerData()->GetBuildingUpgradeLevelOfFacilityIndex(0);
  });
  const double coins = CoinAmount();
  TovrenManager::Instance()->UpgradeBuildingFacility(Slot(2), rooms);
  EXPECT_EQ(levelSeenByListener, 1);
  EXPECT_DOUBLE_EQ(CoinAmount(), coins - 100);
  TovrenManager::Instance()->UpgradeBuildingFacility(Slot(2), rooms);
  // The whole log is compared, so order and absence count too: level 1 reports the upgrade and
  // then the added component, level 2 only the upgrade, and the instant placement has logged
  // nothing.
  EXPECT_EQ(progression_->calls,
            (std::vector<std::string>{"UpgradeComponent(9001,1,101)", "AddComponentToBuilding(9001,101)",
                                      "UpgradeComponent(9001,2,101)"}));
  // The third level fills the track. From here a further upgrade must leave both the saved level
  // and the coins as they are.
  TovrenManager::Instance()->UpgradeBuildingFacility(Slot(2), rooms);
  EXPECT_EQ(TovrenManager::Instance()->GetNextBuildingUpgradeLevelInfo(Slot(2), rooms)->level, 3)
      << "a full track answers its last level again";
  const double full = CoinAmount();
  TovrenManager::Instance()->UpgradeBuildingFacility(Slot(2), rooms);
  EXPECT_EQ(Slot(2).GetTovrenBuildingSlotPlayerData()->GetBuildingUpgradeLevelOfFacilityIndex(0), 3)
      << "upgrading at the top level does nothing";
  EXPECT_DOUBLE_EQ(CoinAmount(), full);
  TovrenManager::onBuildingUpgraded.Remove(sub);
}

TEST_F(TownScenario, CapacityPerksReachTheInventory) {
  RegisterTestTown(0);
  Override("Test/Buildings/Reservoir", {{"$type", "WaterReservoirCommunityBuildingDataSO"},
                                        {"buildingType", 6},
                                        {"buildingStructureType", 105},
                                        {"buildingId", 105},
                                        {"buildingUpgradesDataSO", {{"buildingUpgrades", {"Test/Upgrades/Tank"}}}}});
  StartTown();
  Place(105, 6);
  EXPECT_FLOAT_EQ(InventoryManager::Instance()->WaterCapacity(), 50) << "the free first tank level counts at placement";
  std::vector<std::pair<int, float>> raised;
  auto sub = TovrenManager::onWaterCapacityIncrease.Add([&](int id, float v) { raised.emplace_back(id, v); });
  TovrenManager::Instance()->UpgradeBuildingFacility(Slot(6), *Data(105)->GetUpgradeTracks()[0]);
  // The event carries the id and the amount added, 30, not the new total. Comparing the whole
  // vector also proves it was raised exactly once.
  EXPECT_EQ(raised, (std::vector<std::pair<int, float>>{{2, 30.0f}}));
  EXPECT_FLOAT_EQ(InventoryManager::Instance()->LastCapacityIncraseAmount(), 30);
  TovrenManager::onWaterCapacityIncrease.Remove(sub);
  Restart();
  // After the restart the total has to be rebuilt from the saved level: 50 from the first tank
  // level plus 30 from the second gives 80.
  EXPECT_FLOAT_EQ(InventoryManager::Instance()->WaterCapacity(), 80)
      << "the reservoir's slot sums both levels when set up";
}

TEST_F(TownScenario, EarningsWhileAwayCountInstalledBuildingsUpToAnHour) {
  RegisterTestTown(100000);
  StartTown();
  Place(101, 2);  // under construction for over a day: earns nothing while away
  struct Case {
    const char* name;
    double awaySeconds;
    float earned;
  };
  // The cases run in turn on one town. Ten hours are capped at 3600 s, which is 120 town hours of
  // 30 s at 100 each, so 12000. Fifty seconds hold one whole town hour yet pay nothing, being too
  // short an absence. The cap touches the earnings only: the offline seconds still read 36000, and
  // a clock set back reads 0.
  for (const Case& c : {Case{"away 10 h", 36000, 12000}, Case{"away 50 s", 50, 0}, Case{"clock set back", -3600, 0}}) {
    SCOPED_TRACE(c.name);
    StopTown();
    clock_->Advance(engine::TimeSpan::FromSeconds(c.awaySeconds));
    StartTownAgain();
    IdleEarningsManager* idle = IdleEarningsManager::Instance();
    EXPECT_FLOAT_EQ(idle->TotalIdleEarnings(), c.earned);
    EXPECT_FLOAT_EQ(idle->TotalOfflineSeconds(), static_cast<float>(std::max(c.awaySeconds, 0.0)));
    EXPECT_TRUE(idle->IsSaving());
    EXPECT_FALSE(Slot(2).IsInstalled());
  }
}

TEST_F(TownScenario, EarningsWhileAwayUseTheBanksOnAColdStart) {
  RegisterTestTown(0);
  StartTown();
  Place(103, 4);
  StopTown();
  // Has to come after the stop and before the start. The load must then work out the bank's 1.5
  // before it adds up the earnings; with a plain 1 the result would be 12000 instead of 18000. The
  // two hours away are again capped at one.
  TovrenCurrencyCalculator::ResetForTesting();  // a fresh process knows no multiplier yet
  clock_->Advance(engine::TimeSpan::FromHours(2));
  StartTownAgain();
  EXPECT_FLOAT_EQ(IdleEarningsManager::Instance()->TotalIdleEarnings(), 150 * 120) << "100/h × 1.5 for 120 town hours";
}

TEST_F(TownScenario, ServiceBuildingsEarnPerServingWhileAway) {
  RegisterTestTown(0);
  StartTown();
  Place(106, 7);
  StopTown();
  // 100 s is 3.33 town hours, and only the 3 whole ones pay for houses. The diner goes by seconds
  // instead: 20 servings in 100 s means 5 s a serving.
  clock_->Advance(engine::TimeSpan::FromSeconds(100));
  StartTownAgain();
  // Houses: 100/h × 3 whole town hours; the diner: 2 customers × 1 server × 3 coins × 20 servings.
  EXPECT_FLOAT_EQ(IdleEarningsManager::Instance()->TotalIdleEarnings(), 300 + 120);

  // Replaces the kitchen track with a level whose perk list is empty, which takes away the serve
  // time. The change shows after the next start, and the diner must then add zero instead of
  // dividing by a missing time.
  Override("Test/Upgrades/Kitchen",
           {{"componentId", 9003}, {"baseBuildingUpgradeLevelInfos", {Level(1, 100, nlohmann::json::array())}}});
  StopTown();
  clock_->Advance(engine::TimeSpan::FromSeconds(100));
  StartTownAgain();
  EXPECT_FLOAT_EQ(IdleEarningsManager::Instance()->TotalIdleEarnings(), 300) << "no serve time: the diner adds nothing";
}

TEST_F(TownScenario, TheLastVisitIsSavedEveryThirtySeconds) {
  RegisterTestTown();
  StartTown();
  const std::string first = engine::Prefs::GetString("IdleEarningData");
  EXPECT_NE(first.find("endTime"), std::string::npos);
  // Pass is needed here, not Frames alone: the record holds an end time, so a save made with the
  // clock standing still could produce the same text and go unnoticed.
  Pass(31, 0.25);
  EXPECT_NE(engine::Prefs::GetString("IdleEarningData"), first);
}

TEST_F(TownScenario, UpgradeMeshesFollowTheTrackLevel) {
  RegisterTestTown(0);
  StartTown();
  Place(101, 2);
  BaseCityBuilding& building = *Slot(2).CityBuilding();
  auto& handler =
      engine::GameObject::Create("Meshes", &building.transform()).AddComponent<BuildingUpgradeMeshHandler>();
  handler.upgradeComponent = Data(101)->GetUpgradeTracks()[0];
  // Builds one group with a new mesh object per index, parented to the handler. The order of
  // `indexes` is the order of the digits that `shown` returns.
  auto group = [&](UpgradeMeshRelationType type, std::vector<int> indexes) {
    UpgradeMeshesData data;
    data.upgradeMeshRelationType = type;
    for (int i : indexes)
      data.singleUpgradeMeshDatas.push_back(
          {engine::Handle<engine::GameObject>(&engine::GameObject::Create("Mesh", &handler.transform())), i});
    return data;
  };
  handler.upgradeMeshesDatas = {group(UpgradeMeshRelationType::REPLACE, {1, 2, 3}),
                                group(UpgradeMeshRelationType::ADDITION, {1, 2, 3}),
                                group(UpgradeMeshRelationType::REPLACE, {1})};
  handler.otherPairedUpgradeMeshesDatas = {group(UpgradeMeshRelationType::REPLACE, {2, 1})};
  // The handler is wired up by hand: its groups are filled first, then it joins the building's
  // list so that later upgrades reach it, and the init call last applies level 0.
  building._baseCityMapBuildingUpgradeMeshComponents.emplace_back(&handler);
  handler.InitBuildingUpgradeMeshHandler(building);

  auto shown = [](const UpgradeMeshesData& g) {
    std::string s;
    for (const auto& e : g.singleUpgradeMeshDatas) s += e.upgradeMesh.Get()->activeSelf() ? '1' : '0';
    return s;
  };
  struct Row {
    int level;
    const char *replace, *addition, *paired;
  };
  // REPLACE shows only the mesh whose index equals the level, ADDITION those up to it: at level 2
  // "010" against "110". The paired group lists index 2 before index 1, so "01" means its index 1
  // mesh is showing; that mesh stays on from level 1, while the index 2 mesh appears at level 2
  // only.
  const Row rows[] = {
      {0, "000", "000", "00"}, {1, "100", "100", "01"}, {2, "010", "110", "11"}, {3, "001", "111", "01"}};
  const auto& rooms = *Data(101)->GetUpgradeTracks()[0];
  // Rows must stay in rising order without gaps, because a row buys just one upgrade to reach its
  // level. Level 0 buys none and checks the state the init call left.
  for (const Row& row : rows) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    if (row.level > 0) TovrenManager::Instance()->UpgradeBuildingFacility(Slot(2), rooms);
    EXPECT_EQ(shown(handler.upgradeMeshesDatas[0]), row.replace);
    EXPECT_EQ(shown(handler.upgradeMeshesDatas[1]), row.addition);
    EXPECT_EQ(shown(handler.upgradeMeshesDatas[2]), "0") << "a second group of a kind stays hidden";
    EXPECT_EQ(shown(handler.otherPairedUpgradeMeshesDatas[0]), row.paired) << "paired groups follow this track";
  }
  EXPECT_EQ(handler.GetVisibleObjectsForUpgrade(2).size(), 3u)
      << "own object, the replace and the addition object of level 2";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Runs the game through StartGame with its own first town, in place of the registered test town,
// so the amounts and ids below come from the game's data.
class FirstTownScenario : public GameTest {};

TEST_F(FirstTownScenario, TenMinutesOnAFreshSaveEndWithTheCoinsProductionPredicts) {
  StartGame();
  // 20 frames a second keep ten minutes of play quick under the sanitizers; the rule holds at any rate.
  constexpr double dt = 1.0 / 20.0;
  int frame = 0, startFrame = -1;
  BuildingCurrencyProductionComponent* production = nullptr;
  for (; frame < static_cast<int>(600 / dt); ++frame) {
    // Polled before the frame runs, so startFrame is the number of frames that ran before
    // production was first seen. Loading takes up part of the ten minutes, and the prediction must
    // leave those frames out.
    if (startFrame < 0 && TovrenLoader::Instance() && TovrenLoader::Instance()->GetTovren()) {
      BuildingSlot* slot = TovrenLoader::Instance()->GetTovren()->GetBuildingSlotOfId(1);
      BaseCityBuilding* building = slot ? slot->CityBuilding() : nullptr;
      production = building ? building->GetBuildingComponent<BuildingCurrencyProductionComponent>() : nullptr;
      if (production && production->IsProducing()) startFrame = frame;
    }
    Frames(1, dt);
  }
  ASSERT_GE(startFrame, 0) << "the starter cottage never began producing";
  // Progress grows by dt/30 a frame; the frame after it passes 1 holds it at 1, the next one pays.
  const int framesToPass = static_cast<int>(std::floor(30.0 / dt)) + 1;
  // At 20 frames a second, 600 steps only reach 1, so the 601st passes it and the 602nd pays. If
  // production began at frame 100, (12000 - 100) / 602 gives 19 payments and 500 + 19 × 24 = 956
  // coins; the integer division drops the unfinished period.
  const int period = framesToPass + 1;
  const int payments = (frame - startFrame) / period;
  EXPECT_FLOAT_EQ(production->CurrencyGenerationPerHour(), 24.0f);
  EXPECT_DOUBLE_EQ(CoinAmount(), 500.0 + 24.0 * payments) << payments << " payments from frame " << startFrame;
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(FirstTownScenario, ItemCurrencyPerkAndServiceIconsAreColourIcons) {
  StartGame();
  // Both objects have to exist first, since the sprite handler gets item icons from the inventory.
  ASSERT_TRUE(RunUntil([] { return CommonSpriteHandler::Instance() && InventoryManager::Instance(); }));
  CommonSpriteHandler& sprites = *CommonSpriteHandler::Instance();
  for (int item : {1, 2, 3, 4}) {
    SCOPED_TRACE("item " + std::to_string(item));
    const auto icon = sprites.GetInventorySprite(item);
    ASSERT_NE(icon, nullptr) << "the inventory answers with the item's icon";
    EXPECT_NE(icon->texture, nullptr);
  }
  for (int currency : {1, 2, 3}) {
    SCOPED_TRACE("currency " + std::to_string(currency));
    ASSERT_NE(sprites.GetCurrencySprite(currency), nullptr);
    EXPECT_NE(sprites.GetCurrencySprite(currency)->texture, nullptr);
    // The texture alone does not prove a colour icon; the sprite's name must also be one that
    // GlyphIcons defines.
    EXPECT_TRUE(engine::GlyphIcons::IsDefined(sprites.GetCurrencySprite(currency)->name));
  }
  for (int item = 1; item <= 8; ++item) {
    SCOPED_TRACE("mine item " + std::to_string(item));
    ASSERT_NE(sprites.GetMineItemSprite(item), nullptr);
    EXPECT_TRUE(engine::GlyphIcons::IsDefined(sprites.GetMineItemSprite(item)->name));
  }
  for (int perk = 1; perk <= 8; ++perk) {
    SCOPED_TRACE("perk type " + std::to_string(perk));
    const auto icon = sprites.GetUpgradePerkSprite(perk);
    ASSERT_NE(icon, nullptr) << "every perk kind has its icon";
    EXPECT_TRUE(engine::GlyphIcons::IsDefined(icon->name)) << icon->name;
  }
  // The enum and the plain number must lead to the same icon, which ties this perk to 3 and
  // catches a renumbering of the enum.
  EXPECT_EQ(sprites.GetUpgradePerkSprite(BuildingUpgradePerkType::Seats_Capacity_Increase),
            sprites.GetUpgradePerkSprite(3));
  EXPECT_NE(sprites.GetUpgradePerkSprite(1), sprites.GetUpgradePerkSprite(2)) << "perk kinds look different";
  for (const auto& icon : {sprites.ServeTimerSprite(), sprites.AttendeeSprite(), sprites.DarkAttendeeSprite()}) {
    ASSERT_NE(icon, nullptr) << "the upgrade screen's service icons are mapped";
    EXPECT_TRUE(engine::GlyphIcons::IsDefined(icon->name)) << icon->name;
  }
  EXPECT_NE(sprites.AttendeeSprite(), sprites.DarkAttendeeSprite());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The walking mesh is made while the town loads, so the first townsperson sent out in play does not
// stall that frame building it.
TEST_F(FirstTownScenario, TheWalkingMeshIsBuiltBeforeTheTownIsShown) {
  StartGame();
  ASSERT_TRUE(RunUntil([] { return MainSceneLoader::Instance() && MainSceneLoader::Instance()->IsLoaded(); }));
  EXPECT_TRUE(engine::NavMesh::IsBuilt()) << "the loading view gave way before the walking mesh existed";
  EXPECT_FALSE(engine::NavMesh::IsBuildPending()) << "the first townsperson sent out would build it again";
}

// Placing a building with solid parts in play rebuilds the mesh off the main thread from the end of
// that frame on; the next townsperson sent out takes it over instead of building it in its frame.
TEST_F(FirstTownScenario, APlacedSupermarketsMeshIsBuiltInTheBackgroundBeforeTheNextWalk) {
  StartGame();
  ASSERT_TRUE(RunUntil([] { return MainSceneLoader::Instance() && MainSceneLoader::Instance()->IsLoaded(); }));
  TovrenManager* manager = TovrenManager::Instance();
  auto market = manager->GetBaseCityBuildingDataSOOfBuildingId(8);
  ASSERT_NE(market, nullptr);
  BuildingSlot* slot = nullptr;
  // The loop does not stop at the first match, so the last empty slot that accepts building 8 is
  // used.
  for (const auto& handle : TovrenLoader::Instance()->GetTovren()->CityBuildingSlots())
    if (BuildingSlot* s = handle.Get();
        s && s->IsBuildingSlotEmpty() && std::count(s->buildableIDs.begin(), s->buildableIDs.end(), 8) > 0)
      slot = s;
  ASSERT_NE(slot, nullptr) << "a slot of the first town takes the supermarket";
  const auto before = engine::NavMesh::version();
  // These three calls put up the finished building without waiting for a construction. No frame
  // runs before the version check, so a rebuild made inside any of them would show there.
  manager->InstallBuildingInTheSlot(*market, *slot);
  slot->SetIsInstalled(true);
  slot->RefreshCityBuilding(*slot);
  EXPECT_EQ(engine::NavMesh::version(), before) << "nothing is built in the frame of the change";
  // Exactly one frame: the town is read at its end and the build starts in the background, while
  // the version stays put until a walk takes the result over.
  engine::Engine::Instance().Frame(1.0 / 60.0);
  EXPECT_TRUE(engine::NavMesh::IsBuildingInBackground()) << "the town was read at the end of the frame";
  EXPECT_EQ(engine::NavMesh::version(), before);

  auto someoneOut = [] {
    for (auto* house : engine::FindObjectsOfType<CityAgentGeneratorComponent>())
      if (!house->ActiveHumanAgents().empty()) return true;
    return false;
  };
  ASSERT_TRUE(RunUntil(someoneOut, 60)) << "nobody went out";
  EXPECT_FALSE(engine::NavMesh::IsBuildPending()) << "the walk took the background build over";
  // The version rises by one per finished mesh, so a second build for the same change, or one made
  // in the walker's own frame on top of the background one, would give before + 2.
  EXPECT_EQ(engine::NavMesh::version(), before + 1) << "once, with the supermarket in it";
}

// A slot's built state is read from the shared town record, which must follow every write.
TEST_F(FirstTownScenario, ASlotsBuiltStateFollowsTheSavedRecord) {
  StartGame();
  ASSERT_TRUE(RunUntil([] { return MainSceneLoader::Instance() && MainSceneLoader::Instance()->IsLoaded(); }));
  BuildingSlot* slot = TovrenLoader::Instance()->GetTovren()->GetBuildingSlotOfId(1);
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(slot->IsInstalled());
  // Writes false and then true, reading back after both: a state cached on first read would pass
  // one direction at most. The record is asked directly as well, so slot and record cannot drift
  // apart.
  slot->SetIsInstalled(false);
  EXPECT_FALSE(slot->IsInstalled());
  EXPECT_FALSE(slot->GetTovrenBuildingSlotPlayerData()->IsInstalled());
  slot->SetIsInstalled(true);
  EXPECT_TRUE(slot->IsInstalled());
  // Clearing and setting the flag must leave the building itself in the slot; not installed is a
  // different state from empty.
  EXPECT_FALSE(slot->IsBuildingSlotEmpty());
}

}  // namespace
}  // namespace game::testing
