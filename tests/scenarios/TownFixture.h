// A small test town (id 7) run inside the real game: its own buildings, templates and slots.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"

#include "game/foundation/economy/Currency.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/foundation/services/UpperLayerServices.h"
#include "game/town/buildings/BankCommunityBuilding.h"
#include "game/town/buildings/BuildingCurrencyProductionComponent.h"
#include "game/town/buildings/BuildingInstallationHandlerComponent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/BuildingUpgradeHandlerComponent.h"
#include "game/town/buildings/HouseBuilding.h"
#include "game/town/buildings/ResourceCommunityBuilding.h"
#include "game/town/buildings/ServicesCurrencyProductionComponent.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/model/InventoryManager.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenLoader.h"
#include "game/town/model/TovrenManager.h"

#include "tests/scenarios/GameFixture.h"

namespace game::testing {

/// Mission calls as the town makes them.
class RecordingProgression : public ProgressionServices {
 public:
  bool HasMissionManager() const override { return true; }
  // Each call is stored as text, the name with its arguments in order, separated by commas without
  // spaces. A test compares whole entries, such as "BuildBuilding(101)".
  void BuildBuilding(int buildingId) override { calls.push_back("BuildBuilding(" + std::to_string(buildingId) + ")"); }
  void UpgradeComponent(int c, int l, int b) override {
    calls.push_back("UpgradeComponent(" + std::to_string(c) + "," + std::to_string(l) + "," + std::to_string(b) + ")");
  }
  void AddComponentToBuilding(int c, int b) override {
    calls.push_back("AddComponentToBuilding(" + std::to_string(c) + "," + std::to_string(b) + ")");
  }
  // In the order the calls came. Nothing here empties the list, so it also holds the calls made
  // while the town started; SetUp makes a new recorder for each test.
  std::vector<std::string> calls;
};

/// A service building (restaurant-like) for the town's tests.
class TestServiceBuilding : public BaseCityBuilding {
 protected:
  // Left empty, so the diner needs none of the views a real building brings along.
  void InitializeBuildingUI() override {}
};

/// Test buildings: 101 house (10 coins/h, population 4, 600 s build, track "Rooms" of +5 per level),
/// 102 free house (100 coins/h, no build time), 103 and 104 banks of 0.5, 105 reservoir (600 s
/// build, free first tank level of 50 water), 106 diner (3 coins a serving, one server, 5 s a
/// serving). Slots: 1 default [102], 2 and 3 houses [101, 102], 4 and 5 banks [103, 104],
/// 6 reservoir [105], 7 diner [106].
class TownTest : public GameTest {
 protected:
  // The asset and template paths below spell out the 7 as text, so a new id has to be changed
  // there as well.
  static constexpr int kTownId = 7;

  // The recorder has to be in place before a test starts the town. The calculator is reset because
  // StartTown waits for it to report loaded, and state from an earlier test must not answer that
  // question.
  void SetUp() override {
    GameTest::SetUp();
    progression_ = std::make_shared<RecordingProgression>();
    ProgressionServices::Install(progression_);
    TovrenCurrencyCalculator::ResetForTesting();
  }
  // The base goes first, so the recorder is still installed while it shuts things down. Both
  // globals are then cleared for tests that do not use this fixture.
  void TearDown() override {
    GameTest::TearDown();
    ProgressionServices::Install(nullptr);
    TovrenCurrencyCalculator::ResetForTesting();
  }

  static nlohmann::json Level(int level, int coins, nlohmann::json perks) {
    nlohmann::json costs = nlohmann::json::array();
    // With coins at 0 the cost list stays empty, which makes the level free, as the first tank
    // level is. With 100 it holds a single cost of 100 in currency 1, the coins.
    if (coins > 0)
      costs.push_back({{"$type", "BuildingUpgradeCurrencyCost"}, {"currencyId", 1}, {"currencyAmount", coins}});
    return {{"level", level},
            {"buildingUpgradeCosts", costs},
            {"buildingUpgradeRequirements", nlohmann::json::array()},
            {"buildingUpgradePerks", perks}};
  }
  // Returns a list with one perk, ready to be passed to Level as its perks: Income(5) adds 5 coins
  // an hour.
  static nlohmann::json Income(float amount) {
    return nlohmann::json::array(
        {{{"$type", "BuildingUpgradeIncomeIncreasePerk"}, {"currencyId", 1}, {"incomeIncrease", amount}}});
  }
  // Nothing is carried over into minutes: 600 stays 0 hours, 0 minutes and 600 seconds.
  static nlohmann::json Seconds(int s) { return {{"hours", 0}, {"minutes", 0}, {"seconds", s}}; }
  /// A slot "Slot_<id>" of the test town at `position`, taking `buildable`, with its empty-plot and
  /// building parents.
  static BuildingSlot& AddTestSlot(Tovren& town, int id, const std::vector<int>& buildable,
                                   glm::vec3 position = glm::vec3(0)) {
    engine::GameObject& go = engine::GameObject::Create("Slot_" + std::to_string(id), &town.transform());
    // The position is local to the town, and by default all slots lie at its origin. A test in
    // which distance matters has to give its own.
    go.transform().SetLocalPosition(position);
    auto& slot = go.AddComponent<BuildingSlot>();
    slot.buildingSlotID = id;
    slot.buildableIDs = buildable;
    slot.emptyBuildingSlotParent =
        engine::Handle<engine::Transform>(&engine::GameObject::Create("Empty", &go.transform()).transform());
    slot.buildingParent =
        engine::Handle<engine::Transform>(&engine::GameObject::Create("Parent", &go.transform()).transform());
    // The slot must also enter the town's own list; being a child object is not enough for a
    // lookup by id to rest on.
    town.cityBuildingSlots.emplace_back(&slot);
    return slot;
  }
  /// The test house (101): four people, 10 coins an hour; `fields` are added to it or replace its own.
  static nlohmann::json TestHouse(const nlohmann::json& fields) {
    nlohmann::json house = {{"$type", "HouseBuildingDataSO"},
                            {"buildingType", 1},
                            {"buildingStructureType", 101},
                            {"buildingId", 101},
                            {"generationCurrencyId", 1},
                            {"baseCurrencyGenerationPerHour", 10},
                            {"housePopulation", 4}};
    // Only top-level keys are merged, so a nested object is replaced whole. Passing a
    // housePopulation of 6 changes that one value and keeps the other six fields.
    house.update(fields);
    return house;
  }

  /// Registers the town's data and templates; call before StartTown.
  void RegisterTestTown(int houseInstallSeconds = 600) {
    using nlohmann::json;
    // Remembered so that StartTownAgain can register the same build time.
    houseInstallSeconds_ = houseInstallSeconds;
    // Three levels of 100 coins, each adding 5 an hour, take the house from 10 to 25 coins an
    // hour.
    engine::Resources::RegisterJson(
        "Test/Upgrades/Rooms",
        {{"componentId", 9001},
         {"baseBuildingUpgradeLevelInfos",
          json::array({Level(1, 100, Income(5)), Level(2, 100, Income(5)), Level(3, 100, Income(5))})}});
    // The first level is free and gives room for 50 of item 2, water; the second costs 50 coins
    // and adds 30, for 80 in total.
    engine::Resources::RegisterJson(
        "Test/Upgrades/Tank",
        {{"componentId", 9002},
         {"baseBuildingUpgradeLevelInfos", json::array({Level(1, 0,
                                                              json::array({{{"$type", "InventoryCapacityIncreasePerk"},
                                                                            {"inventoryItemId", 2},
                                                                            {"capacityIncrease", 50}}})),
                                                        Level(2, 50,
                                                              json::array({{{"$type", "InventoryCapacityIncreasePerk"},
                                                                            {"inventoryItemId", 2},
                                                                            {"capacityIncrease", 30}}}))})}});
    json house =
        TestHouse({{"buildingUpgradesDataSO", {{"buildingUpgrades", {"Test/Upgrades/Rooms"}}}},
                   {"buildingInstallCosts",
                    json::array({{{"$type", "BuildingCurrencyCost"}, {"currencyId", 1}, {"currencyAmount", 50}}})}});
    // With 0 seconds the key is left out altogether, so the house has no build time, like the free
    // house.
    if (houseInstallSeconds > 0) house["buildingInstallTime"] = Seconds(houseInstallSeconds);
    engine::Resources::RegisterJson("Test/Buildings/House", house);
    // Shares structure type 101 with the house and so its template; only the building id sets the
    // two apart. It has no cost, build time or upgrade track.
    engine::Resources::RegisterJson("Test/Buildings/FreeHouse", {{"$type", "HouseBuildingDataSO"},
                                                                 {"buildingType", 1},
                                                                 {"buildingStructureType", 101},
                                                                 {"buildingId", 102},
                                                                 {"generationCurrencyId", 1},
                                                                 {"baseCurrencyGenerationPerHour", 100},
                                                                 {"housePopulation", 2}});
    // Both banks are of structure type 103 and use one template. They differ by id so that each
    // can have a slot of its own.
    for (int id : {103, 104})
      engine::Resources::RegisterJson("Test/Buildings/Bank" + std::to_string(id),
                                      {{"$type", "BankCommunityBuildingDataSO"},
                                       {"buildingType", 4},
                                       {"buildingStructureType", 103},
                                       {"buildingId", id},
                                       {"globalMultiplierIncrease", 0.5}});
    engine::Resources::RegisterJson("Test/Buildings/Reservoir",
                                    {{"$type", "WaterReservoirCommunityBuildingDataSO"},
                                     {"buildingType", 6},
                                     {"buildingStructureType", 105},
                                     {"buildingId", 105},
                                     {"buildingInstallTime", Seconds(600)},
                                     {"buildingUpgradesDataSO", {{"buildingUpgrades", {"Test/Upgrades/Tank"}}}}});
    // The default perks hold before any level is bought: one server and 5 s a serving. The single
    // level costs 100 coins and brings no perk, so buying it leaves these values as they are.
    engine::Resources::RegisterJson(
        "Test/Upgrades/Kitchen",
        {{"componentId", 9003},
         {"buildingDefaultPerkValues",
          json::array({{{"$type", "ServerCountIncreaseUpgradePerk"}, {"serverCountIncrease", 1}},
                       {{"$type", "ServiceSpeedIncreaseUpgradePerk"}, {"serviceSpeedIncrease", 5}}})},
         {"baseBuildingUpgradeLevelInfos", json::array({Level(1, 100, json::array())})}});
    // For this building the field for hourly generation holds the coins of one serving, 3. The
    // "$type" texts must match the names the loader knows letter for letter.
    engine::Resources::RegisterJson("Test/Buildings/Diner",
                                    {{"$type", "RestaurantCommercialBuidlingDataSO"},
                                     {"buildingType", 2},
                                     {"buildingStructureType", 106},
                                     {"buildingId", 106},
                                     {"generationCurrencyId", 1},
                                     {"baseCurrencyGenerationPerHour", 3},
                                     {"buildingUpgradesDataSO", {{"buildingUpgrades", {"Test/Upgrades/Kitchen"}}}}});
    // These paths must be the ones registered above; a building missing from the list is not part
    // of the town.
    engine::Resources::RegisterJson("Test/Town7Data",
                                    {{"tovrenId", kTownId},
                                     {"installableBuildings",
                                      {"Test/Buildings/House", "Test/Buildings/FreeHouse", "Test/Buildings/Bank103",
                                       "Test/Buildings/Bank104", "Test/Buildings/Reservoir", "Test/Buildings/Diner"}}});
    // Ties a structure type to a template by name: 101 gives "TestHouse", whose template is
    // "Buildings/TestHouse". A new test building with a new structure type needs an entry here and
    // a template to match.
    engine::Resources::RegisterJson("Data/CityBuildingStructureTypeIds",
                                    {{"idMapping", json::array({{{"id", 101}, {"name", "TestHouse"}},
                                                                {{"id", 103}, {"name", "TestBank"}},
                                                                {{"id", 105}, {"name", "TestReservoir"}},
                                                                {{"id", 106}, {"name", "TestDiner"}}})}});
    engine::Templates::Register("Buildings/TestHouse", [](engine::Transform* parent) -> engine::GameObject& {
      return MakeBuilding<HouseBuilding>(parent, true);
    });
    engine::Templates::Register("Buildings/TestBank", [](engine::Transform* parent) -> engine::GameObject& {
      return MakeBuilding<BankCommunityBuilding>(parent, false);
    });
    engine::Templates::Register("Buildings/TestReservoir", [](engine::Transform* parent) -> engine::GameObject& {
      return MakeBuilding<WaterReservoirCommunityBuilding>(parent, false);
    });
    // Built by hand, without the installation and upgrade handlers that MakeBuilding adds. Place
    // works for it only because its data has no build time; with one, Place would ask for the
    // installation handler.
    engine::Templates::Register("Buildings/TestDiner", [](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& root = engine::GameObject::Create("Diner", parent);
      auto& building = root.AddComponent<TestServiceBuilding>();
      building._baseCityMapBuildingComponents.emplace_back(&root.AddComponent<ServicesCurrencyProductionComponent>());
      return root;
    });
    engine::Templates::Register("Test/Town7", [](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& root = engine::GameObject::Create("Town7", parent);
      auto& tovren = root.AddComponent<Tovren>();
      // Loaded when the town is created, not when it is registered, so data put in by Override
      // before the start is what the town gets.
      tovren.tovrenDataSO = engine::Resources::Load<TovrenDataSO>("Test/Town7Data");
      const std::vector<std::pair<int, std::vector<int>>> slots = {
          {1, {102}}, {2, {101, 102}}, {3, {101, 102}}, {4, {103}}, {5, {104}}, {6, {105}}, {7, {106}}};
      for (const auto& [id, buildable] : slots) AddTestSlot(tovren, id, buildable);
      // Slot 1 takes only building 102, so a new town begins with the free house and its 100 coins
      // an hour.
      tovren.defaultInstalledBuildingSlotIds = {1};
      return root;
    });
    engine::Resources::RegisterJson("Tovrens/Tovren_7/Tovren_7", {{"tovrenPrefab", "Test/Town7"}});
    // Comes last so that the overrides win over the defaults just registered. They are applied in
    // the order given, so the later of two for one path counts.
    for (const auto& [path, data] : overrides_) engine::Resources::RegisterJson(path, data);
  }
  /// Replaces one of the town's assets, now and after every restart.
  void Override(const std::string& path, nlohmann::json data) {
    // The copy for later restarts is made first, because the next line moves the data away.
    overrides_.emplace_back(path, data);
    engine::Resources::RegisterJson(path, std::move(data));
  }
  /// Stops the game as a closed app would (the store keeps what was committed).
  void StopTown() { StopGame(); }
  /// Starts again after StopTown, with the same assets.
  void StartTownAgain() {
    // Passes on the remembered build time; without it a town begun with houses of 0 s would come
    // back with the default of 600 s.
    RegisterTestTown(houseInstallSeconds_);
    StartTown();
  }

  // Makes a building of the given class with an installation and an upgrade handler, preceded by
  // hourly production when asked for. Houses produce; the bank and the reservoir do not.
  template <class Kind>
  static engine::GameObject& MakeBuilding(engine::Transform* parent, bool produces) {
    engine::GameObject& root = engine::GameObject::Create("Building", parent);
    auto& building = root.AddComponent<Kind>();
    if (produces)
      building._baseCityMapBuildingComponents.emplace_back(&root.AddComponent<BuildingCurrencyProductionComponent>());
    building._baseCityMapBuildingComponents.emplace_back(&root.AddComponent<BuildingInstallationHandlerComponent>());
    building._baseCityMapBuildingComponents.emplace_back(&root.AddComponent<BuildingUpgradeHandlerComponent>());
    // Two empty objects stand for the finished building and the building site, so code that
    // switches between them has something to act on.
    building.MainBuilding = engine::Handle<engine::GameObject>(&engine::GameObject::Create("Main", &root.transform()));
    building.ConstructionBuilding =
        engine::Handle<engine::GameObject>(&engine::GameObject::Create("Construction", &root.transform()));
    return root;
  }

  /// Starts the game with town 7 current and runs until the town manager reports loaded.
  void StartTown() {
    // Written only when there is no record yet, so a second start keeps the progress the first one
    // saved.
    if (!PlayerPersistantData::GetMainPlayerProgressData())
      PlayerPersistantData::SetMainPlayerProgressData(MainPlayerProgressData{kTownId, {kTownId}});
    StartGame();
    // TovrenCurrencyCalculator is the one waited for, and it is tested for null first because it
    // does not exist in the early frames.
    ASSERT_TRUE(RunUntil(
        [] { return TovrenCurrencyCalculator::Instance() && TovrenCurrencyCalculator::Instance()->IsLoaded(); }, 30))
        << "the town's managers never all came up";
  }

  // This and the helpers below use what they find without a null check, so they are valid only
  // while the town is running, after StartTown has succeeded.
  static Tovren& Town() { return *TovrenLoader::Instance()->GetTovren(); }
  static BuildingSlot& Slot(int id) { return *Town().GetBuildingSlotOfId(id); }
  static Currency& Coins() { return *DataManager::Instance()->GetCurrency(1); }
  static Currency& Population() { return *DataManager::Instance()->GetCurrency(3); }
  // Returns the town's record by value, so call it again after a change. value() throws when there
  // is no record.
  static TovrenPlayerData Record() { return TovrenManager::GetTovrenPlayerData(kTownId).value(); }
  static std::shared_ptr<const BaseCityBuildingDataSO> Data(int id) {
    return TovrenManager::Instance()->GetBaseCityBuildingDataSOOfBuildingId(id);
  }
  /// Places a building as the build screen does: install, then the construction when it has one.
  static void Place(int buildingId, int slotId) {
    // The install comes first because it puts the building into the slot, and the handler is then
    // taken from that building. Place(101, 2) starts a build of 600 s with the default set-up,
    // while Place(102, 3) is finished after the first call. A failed install is not checked for
    // here.
    auto data = Data(buildingId);
    TovrenManager::Instance()->InstallBuildingInTheSlot(*data, Slot(slotId));
    if (data->HasInstallTimer())
      Slot(slotId)
          .CityBuilding()
          ->GetBuildingComponent<BuildingInstallationHandlerComponent>()
          ->OnInstallBuildingInSlot(*data, Slot(slotId));
  }

  // Shared with ProgressionServices, so a test can still read the calls after TearDown's base has
  // stopped the game.
  std::shared_ptr<RecordingProgression> progression_;
  int houseInstallSeconds_ = 600;
  // Kept as a list rather than a map, so RegisterTestTown can replay the overrides in the order
  // they were made.
  std::vector<std::pair<std::string, nlohmann::json>> overrides_;
};

}  // namespace game::testing
