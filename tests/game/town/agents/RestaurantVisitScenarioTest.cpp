// Townspeople leave their house, eat at the restaurant and pay, queue and give up, in the running game.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSource.h"

#include "game/foundation/economy/BigNumber.h"
#include "game/foundation/economy/CoinCurrency.h"
#include "game/scenes/TownLife.h"
#include "game/town/agents/CityAgentGeneratorComponent.h"
#include "game/town/agents/CityAgentsManager.h"
#include "game/town/agents/HumanAIAgent.h"
#include "game/town/buildings/RestaurantCommercialBuilding.h"
#include "game/town/buildings/RestaurantCommercialBuildingUI.h"

#include "tests/scenarios/TownFixture.h"

namespace game::testing {
namespace {

using nlohmann::json;

// The balance is kept as a mantissa and a power of ten. Turned into a plain number, it can be
// compared by difference, and the small whole amounts used here stay exact.
double CoinAmount() {
  const BigNumber big = DataManager::Instance()->GetCoinCurrency()->BigValue();
  return BigNumber::ScaleByPowerOfTen(big.mantissa, big.exponent);
}

/// Town 7 laid out on walkable ground: the free house (slot 1) north-west, the diner (slot 7,
/// the real restaurant template) south-east, the other slots far away. The house pays no coins
/// itself, so every coin earned is a served meal (3 each).
class RestaurantVisitScenario : public TownTest {
 protected:
  // The fields below are copied into the registered data here. A derived scenario must therefore
  // set them before it calls this SetUp; a later change has no effect on the house or the kitchen.
  void SetUp() override {
    TownTest::SetUp();
    // The navigation mesh is reached through static calls and outlives a single test, so it is
    // cleared before and after each one. Ground left by another test would otherwise still be
    // walkable.
    engine::NavMesh::Clear();
    RegisterTestTown(0);
    RegisterTownLifeTemplates();
    // Both ends of the time range are equal and the probability is 1, so tries come at a fixed
    // interval and none is lost to chance. The tests that count frames rest on this.
    engine::Resources::RegisterJson("Test/AgentGeneration", {{"agentGenerationTimeRange", {sendSeconds_, sendSeconds_}},
                                                             {"agentGenerationProbability", 1}});
    Override("Test/Buildings/FreeHouse", {{"$type", "HouseBuildingDataSO"},
                                          {"buildingType", 1},
                                          {"buildingStructureType", 101},
                                          {"buildingId", 102},
                                          {"generationCurrencyId", 1},
                                          {"baseCurrencyGenerationPerHour", 0},
                                          {"housePopulation", population_}});
    // Four seats and a line of three are the same in all scenarios; the number of servers and the
    // serving time come from the fields.
    Override("Test/Upgrades/Kitchen",
             {{"componentId", 9003},
              {"buildingDefaultPerkValues",
               json::array({{{"$type", "SeatsCapacityIncreaseUpgradePerk"}, {"seatsCapacityIncrease", 4}},
                            {{"$type", "ServerCountIncreaseUpgradePerk"}, {"serverCountIncrease", servers_}},
                            {{"$type", "ServiceSpeedIncreaseUpgradePerk"}, {"serviceSpeedIncrease", serveSeconds_}},
                            {{"$type", "WaitingQueueLengthIncreaseUpgradePerk"}, {"waitingQueueIncrease", 3}}})},
              {"baseBuildingUpgradeLevelInfos", json::array()}});
    // The real restaurant template is looked up when the diner is built, not here, so it has to be
    // registered by the time a diner is placed.
    engine::Templates::Register("Buildings/TestDiner", [](engine::Transform* parent) -> engine::GameObject& {
      return engine::Templates::Get("Buildings/Restaurant")->build(parent);
    });
    engine::Templates::Register("Buildings/TestHouse", [](engine::Transform* parent) -> engine::GameObject& {
      engine::GameObject& root = MakeBuilding<HouseBuilding>(parent, true);
      auto& building = *root.GetComponent<HouseBuilding>();
      auto& generator = root.AddComponent<CityAgentGeneratorComponent>();
      generator.agentGenerationData = engine::Resources::Load<CityAgentGenerationData>("Test/AgentGeneration");
      // The generator is also entered in the building's own component list, because
      // HouseGenerator() asks the building for it and not the game object.
      building._baseCityMapBuildingComponents.emplace_back(&generator);
      engine::GameObject& reach = engine::GameObject::Create("ReachPoint", &root.transform());
      // Townspeople leave from and return to this point in front of the house. For an unrotated
      // house at (-10, 0, 12) it lies at (-10, 0, 7.5).
      reach.transform().SetLocalPosition({0, 0, -4.5f});
      building.buildingReachNavMeshPoint = engine::Handle<engine::Transform>(&reach.transform());
      return root;
    });
    // The default slots are copied into the lambda, so building the town does not reach back into
    // the fixture.
    engine::Templates::Register(
        "Test/Town7", [defaults = defaultSlots_](engine::Transform* parent) -> engine::GameObject& {
          engine::GameObject& root = engine::GameObject::Create("Town7", parent);
          auto& tovren = root.AddComponent<Tovren>();
          tovren.tovrenDataSO = engine::Resources::Load<TovrenDataSO>("Test/Town7Data");
          engine::GameObject& ground = engine::GameObject::Create("Ground", &root.transform());
          // The ground is one unit thick and sits half a unit down, which puts its top at height
          // 0, where the slots stand.
          ground.transform().SetLocalPosition({0, -0.5f, 0});
          ground.AddComponent<engine::NavMeshSource>(glm::vec3(0), glm::vec3(80, 1, 80));
          // Each entry is a slot id with the building ids it accepts. Place(106, 7) works because
          // slot 7 lists 106, and the free house 102 goes into slot 1.
          const std::vector<std::pair<int, std::vector<int>>> slots = {
              {1, {102}}, {2, {101, 102}}, {3, {101, 102}}, {4, {103}}, {5, {104}}, {6, {105}}, {7, {106}}};
          // Matched to the slots by index, so both lists must keep the same length and order: the
          // first position is slot 1, the last is slot 7.
          const glm::vec3 positions[] = {{-10, 0, 12}, {30, 0, 30},  {30, 0, 18}, {30, 0, 6},
                                         {-30, 0, 30}, {-30, 0, 18}, {8, 0, -6}};
          for (std::size_t i = 0; i < slots.size(); ++i)
            AddTestSlot(tovren, slots[i].first, slots[i].second, positions[i]);
          tovren.defaultInstalledBuildingSlotIds = defaults;
          return root;
        });
  }
  void TearDown() override {
    engine::NavMesh::Clear();
    TownTest::TearDown();
  }

  // The town has to stand before the town life is built on it. HouseGenerator() and Restaurant()
  // look into its slots, so tests use them after this call.
  void StartTownLife() {
    StartTown();
    BuildTownLife(nullptr);
    ASSERT_TRUE(CityAgentsManager::Instance()) << "the agents manager was not made";
  }

  // Needs an installed house in slot 1, since the result is dereferenced without a check.
  static CityAgentGeneratorComponent& HouseGenerator() {
    return *Slot(1).CityBuilding()->GetBuildingComponent<CityAgentGeneratorComponent>();
  }
  // Needs the diner to stand in slot 7; a test calls this after Place(106, 7), or with slot 7
  // among the default slots.
  static RestaurantCommercialBuilding& Restaurant() {
    return *dynamic_cast<RestaurantCommercialBuilding*>(Slot(7).CityBuilding());
  }
  static int Count(const std::vector<bool>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
  }
  // One flag per seat, with the seats of all tables in a row. A seat can be taken without being
  // served, so this is not the number of taken seats.
  static std::vector<bool> SeatsServing() {
    std::vector<bool> out;
    for (const auto& table : Restaurant().restaurantServingTables)
      for (const auto& seat : table->RestaurantTableServingSpaces()) out.push_back(seat->IsServing());
    return out;
  }
  static std::vector<bool> SpotsWaiting() {
    std::vector<bool> out;
    for (const auto& spot : Restaurant().restaurantWaitingQueues) out.push_back(spot->IsWaiting());
    return out;
  }

  // Defaults for a quick visit: a house of two, one try per second and a serving time of 1.
  int population_ = 2;
  double serveSeconds_ = 1;
  double sendSeconds_ = 1;
  int servers_ = 1;
  // Slots that are filled from the first run. The diner is left out so that a test can choose when
  // it appears.
  std::vector<int> defaultSlots_ = {1};
};

TEST_F(RestaurantVisitScenario, NobodyLeavesWithoutARestaurantThenAServedVisitPaysAndComesHome) {
  StartTownLife();
  // Five seconds at 60 frames each, enough for several tries that all find nowhere to go.
  Frames(5 * 60);
  EXPECT_TRUE(HouseGenerator().ActiveHumanAgents().empty()) << "with no restaurant in town no visit can run";
  EXPECT_EQ(HouseGenerator().CurrentHousePopulation(), 2);

  const double coinsBefore = CoinAmount();
  Place(106, 7);
  ASSERT_TRUE(Slot(7).IsInstalled());
  ASSERT_TRUE(RunUntil([] { return !HouseGenerator().ActiveHumanAgents().empty(); }, 3))
      << "once a restaurant stands the next try (1 s) sends someone";
  // The comparison is "at least", because two meals may be paid in the same frame. The remainder
  // check below then accepts a gain of 3 or 6 but not of 4.
  ASSERT_TRUE(RunUntil([&] { return CoinAmount() >= coinsBefore + 3; }, 40)) << "no meal was paid";
  EXPECT_EQ(std::fmod(CoinAmount() - coinsBefore, 3.0), 0.0) << "each served meal pays the diner's 3 coins";
  EXPECT_LE(HouseGenerator().ActiveHumanAgents().size(), 3u) << "at most the population, plus one try already waiting";

  // Everyone eventually comes home and is switched off.
  std::vector<HumanAIAgent*> sent;
  // Looks through the manager's pool for those who are switched on, which is how someone out on a
  // trip is told from an idle one.
  for (const auto& agent : CityAgentsManager::Instance()->cityAgentsPool[0].generatedCityAgents)
    if (auto* person = dynamic_cast<HumanAIAgent*>(agent.Get()); person && person->gameObject().activeSelf())
      sent.push_back(person);
  ASSERT_FALSE(sent.empty());
  HumanAIAgent* watched = sent.front();
  const engine::Handle<HumanAIAgent> watchedHandle(watched);
  // Coming home switches a townsperson off and does not destroy it, so the plain pointer stays
  // usable during the wait.
  ASSERT_TRUE(RunUntil([&] { return !watched->gameObject().activeSelf(); }, 60)) << "a townsperson never came home";
  // Read without a frame in between, before the same townsperson could be sent out again.
  const auto& out = HouseGenerator().ActiveHumanAgents();
  EXPECT_EQ(std::find(out.begin(), out.end(), watchedHandle), out.end()) << "the house forgets who came home";
}

TEST_F(RestaurantVisitScenario, TheInstalledRestaurantShowsItsOwnViewWhichKeepsTheServingPopUps) {
  StartTownLife();
  Place(106, 7);
  Frames(1);
  // The cast gives null for a view of another class, so the check below tests the kind of view and
  // not merely that there is one.
  auto* view = dynamic_cast<RestaurantCommercialBuildingUI*>(Restaurant().BuidlingUI());
  ASSERT_NE(view, nullptr) << "an installed restaurant takes the restaurant view from the town's pool";
  EXPECT_EQ(Restaurant().RestaurantCommercialBuidlingUI(), view);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_FALSE(view->_addServerSign.Get()->activeSelf()) << "one server and four seats can serve";
  // The wait is long because the first customer has to be sent, walk over and sit down before a
  // serving starts.
  ASSERT_TRUE(RunUntil([&] { return !view->GeneratedRestaurantServingProgressUIViews().empty(); }, 40))
      << "a serving shows its pop-up from the view's pool";
  EXPECT_TRUE(Restaurant().ServingProgressViews().generatedRestaurantServingProgressUIViews.empty())
      << "with a view the restaurant keeps no pop-ups of its own";
}

class RestaurantWithoutServersScenario : public RestaurantVisitScenario {
 protected:
  void SetUp() override {
    // Set before the base SetUp, which writes the number into the kitchen's data.
    servers_ = 0;
    RestaurantVisitScenario::SetUp();
  }
};

TEST_F(RestaurantWithoutServersScenario, TheViewAsksForAServer) {
  StartTownLife();
  Place(106, 7);
  Frames(1);
  auto* view = Restaurant().RestaurantCommercialBuidlingUI();
  ASSERT_NE(view, nullptr);
  // The setup differs from the test above in the number of servers alone, so the sign must follow
  // from that.
  EXPECT_TRUE(view->_addServerSign.Get()->activeSelf()) << "no server: the add-server sign shows";
}

class CityAgentGeneratorScenario : public RestaurantVisitScenario {
 protected:
  // The house of three, plus one try already waiting, makes four people, which the four seats can
  // hold. Nobody has to queue and give up, so the number of people out does not fall during the
  // test.
  void SetUp() override {
    population_ = 3;
    serveSeconds_ = 1000;  // everyone stays out
    sendSeconds_ = 2;
    RestaurantVisitScenario::SetUp();
  }
};

TEST_F(CityAgentGeneratorScenario, OneLeavesEveryTwoSecondsUntilThePopulationIsOut) {
  StartTownLife();
  Frames(3 * 60);  // the first tries find no restaurant
  Place(106, 7);
  // Holds the frames in which the number of people out grew.
  std::vector<int> sentAtFrame;
  std::size_t out = HouseGenerator().ActiveHumanAgents().size();
  ASSERT_EQ(out, 0u);
  // Twelve seconds hold about six tries of 2 s, more than the three the test needs.
  for (int frame = 0; frame < 12 * 60; ++frame) {
    Frames(1);
    const std::size_t now = HouseGenerator().ActiveHumanAgents().size();
    if (now > out) sentAtFrame.push_back(frame);
    out = now;
  }
  ASSERT_GE(sentAtFrame.size(), 3u) << "three townspeople should have left";
  EXPECT_LE(out, 4u) << "never more than the population, plus the one try already waiting";
  // Two seconds are 120 frames, with 3 frames of slack. The distances between departures are
  // compared, not the first frame itself, because the diner may be placed at any point of the
  // running 2 s interval.
  EXPECT_NEAR(sentAtFrame[2] - sentAtFrame[1], 120, 3) << "a try every 2 s, each sending one";
  EXPECT_NEAR(sentAtFrame[1] - sentAtFrame[0], 120, 3);
}

class CityAgentSnapScenario : public RestaurantVisitScenario {
 protected:
  void SetUp() override {
    population_ = 4;
    serveSeconds_ = 1000;
    sendSeconds_ = 30;  // the sending routine stays out of the way
    // The diner must stand from the start as well: a visit that cannot run could not be entered
    // half way.
    defaultSlots_ = {1, 7};
    RestaurantVisitScenario::SetUp();
  }
};

TEST_F(CityAgentSnapScenario, AHouseInstalledAtLoadPlacesItsWholePopulationMidVisit) {
  StartTownLife();
  ASSERT_TRUE(Slot(7).IsInstalled()) << "the diner should stand from the first run";
  EXPECT_TRUE(HouseGenerator().ActiveHumanAgents().empty()) << "the snap waits 1 s after the agents manager exists";
  // The limit of 1.5 s covers the 1 s wait but ends long before the first regular try at 30 s, so
  // the four people can come from the snap alone.
  ASSERT_TRUE(RunUntil([] { return HouseGenerator().ActiveHumanAgents().size() == 4; }, 1.5))
      << "the whole population is placed at once, without the sending chance";
  const engine::Transform* reach = Slot(1).CityBuilding()->BuildingReachNavMeshPoint();
  // Counts those more than one unit from the house's reach point, where a townsperson starts an
  // ordinary trip.
  int awayFromHome = 0;
  for (const auto& agent : HouseGenerator().ActiveHumanAgents())
    if (glm::distance(agent->transform().position(), reach->position()) > 1.0f) ++awayFromHome;
  EXPECT_GT(awayFromHome, 0) << "placed townspeople stand somewhere along their visit, not at home";
}

class RestaurantQueueScenario : public RestaurantVisitScenario {
 protected:
  void SetUp() override {
    // Nine people are more than the four seats and three queue spots can hold, so the line keeps
    // getting newcomers.
    population_ = 9;
    serveSeconds_ = 1000;  // nobody finishes eating during the test
    RestaurantVisitScenario::SetUp();
  }
};

TEST_F(RestaurantQueueScenario, FullSeatsMakeALineWhoseMembersGiveUp) {
  StartTownLife();
  Place(106, 7);
  // One server: two customers served at once; four seats; then a line of three. Each member of
  // the line is followed from joining to leaving: with every seat kept, leaving means giving up.
  int mostServing = 0;
  int mostWaiting = 0;
  std::map<std::uint64_t, int> framesInLine;  // by the townsperson's object id
  std::vector<int> stays;                     // frames each member stood in line before leaving
  for (int frame = 0; frame < 30 * 60; ++frame) {
    Frames(1);
    mostServing = std::max(mostServing, Count(SeatsServing()));
    std::set<std::uint64_t> inLine;
    // Members are known by their object and not by their spot: moving up the line must not start a
    // new count.
    for (const auto& spot : Restaurant().restaurantWaitingQueues)
      if (const engine::GameObject* member = spot->WaitingObject())
        inLine.insert((std::uint64_t{member->id().index} << 32) | member->id().generation);
    mostWaiting = std::max(mostWaiting, static_cast<int>(inLine.size()));
    // The header does not advance the iterator: erase returns the next entry, and a second step
    // would skip it.
    for (auto it = framesInLine.begin(); it != framesInLine.end();) {
      if (inLine.count(it->first)) {
        ++it;
        continue;
      }
      stays.push_back(it->second);
      it = framesInLine.erase(it);
    }
    // Counted after the departures are taken out. A new member is inserted with 0 and raised to 1
    // in its first frame.
    for (std::uint64_t id : inLine) ++framesInLine[id];
  }
  EXPECT_EQ(mostServing, 2) << "one server serves two customers at a time";
  EXPECT_GE(mostWaiting, 1) << "with every seat taken newcomers queue";
  EXPECT_LE(mostWaiting, 3) << "the line is three spots long";
  // Without this check the loop below would pass on an empty list.
  ASSERT_FALSE(stays.empty()) << "after 5 s of patience the queue's members leave";
  // 5.5 s are 330 frames: 300 for the patience and 30 of slack for the last check and for leaving
  // the spot.
  for (int stay : stays)
    EXPECT_LE(stay, static_cast<int>(5.5 * 60)) << "a member stood in line past its 5 s of patience";
  // Someone who never left has no entry in `stays`, so those still in line at the end are measured
  // too.
  for (const auto& [id, frames] : framesInLine)
    EXPECT_LE(frames, static_cast<int>(5.5 * 60)) << "a member is still in line past its 5 s of patience";
  EXPECT_EQ(Restaurant().GetRestaurantServingTable(), nullptr) << "the seats stay taken by the slow eaters";
}

TEST_F(RestaurantQueueScenario, AVisitCutShortGivesItsSeatAndItsQueueSpotBack) {
  StartTownLife();
  Place(106, 7);
  // Counts taken seats, not served ones: with one server two of the four customers are served
  // while the other two just sit.
  auto seatsTaken = [] {
    int n = 0;
    for (const auto& table : Restaurant().restaurantServingTables)
      for (const auto& seat : table->RestaurantTableServingSpaces()) n += seat->IsOccupied() ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(RunUntil([&] { return seatsTaken() == 4 && Count(SpotsWaiting()) >= 1; }, 20))
      << "the four seats fill and a line forms";
  // Switch everyone off mid-visit, as a town that sends its people home at once would.
  for (const auto& agent : CityAgentsManager::Instance()->cityAgentsPool[0].generatedCityAgents)
    if (auto* person = dynamic_cast<HumanAIAgent*>(agent.Get()); person && person->gameObject().activeSelf())
      person->gameObject().SetActive(false);
  // No frame runs between switching off and these checks. The seat and the spot must be given back
  // as the routine is stopped, since a stopped routine does not reach its later steps.
  EXPECT_EQ(seatsTaken(), 0) << "a stopped visit gives its seat back";
  EXPECT_EQ(Count(SeatsServing()), 0);
  EXPECT_EQ(Count(SpotsWaiting()), 0) << "a stopped visit gives its queue spot back";
  EXPECT_NE(Restaurant().GetRestaurantServingTable(), nullptr) << "a newcomer finds a free seat";
}

}  // namespace
}  // namespace game::testing
