// The restaurant's perk parsing, queue, chef rule, serving and free-seat text.
#include "game/town/buildings/RestaurantCommercialBuilding.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/time/Time.h"

#include "game/interface/views/UIImageTextView.h"
#include "game/scenes/TownLife.h"
#include "game/town/agents/HumanAIAgent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/CommonWaitingSpace.h"
#include "game/town/buildings/RestaurantServingProgressUIView.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/model/BaseCityBuildingDataSO.h"
#include "game/town/model/BuildingTypes.h"
#include "game/town/model/BuildingUpgradesDataSO.h"
#include "game/town/model/RestaurantCommercialBuidlingDataSO.h"
#include "game/town/model/Tovren.h"
#include "game/town/model/TovrenDataSO.h"
#include "game/town/model/TovrenManager.h"
#include "game/town/model/TovrenPlayerData.h"
#include "game/town/model/WaitingQueueLengthIncreaseUpgradePerk.h"

#include "tests/engine/EngineTestFixture.h"
#include "tests/game/town/model/BuildingModelTestFixture.h"

namespace game {
namespace {

using nlohmann::json;

// Builds one perk as the loader reads it: "$type" picks the perk class and `field` names the key
// that holds its amount. The helpers below pair each class with its key, so Seats(4) gives a seats
// perk whose seatsCapacityIncrease is 4. Each inner pair starts with a string, which makes
// nlohmann read the braces as an object and not as an array.
json Perk(const char* type, const char* field, double amount) { return {{"$type", type}, {field, amount}}; }
json Seats(double n) { return Perk("SeatsCapacityIncreaseUpgradePerk", "seatsCapacityIncrease", n); }
json Servers(double n) { return Perk("ServerCountIncreaseUpgradePerk", "serverCountIncrease", n); }
json ServeTime(double s) { return Perk("ServiceSpeedIncreaseUpgradePerk", "serviceSpeedIncrease", s); }
json Queue(double n) { return Perk("WaitingQueueLengthIncreaseUpgradePerk", "waitingQueueIncrease", n); }

/// The restaurant template on a slot without a saved record, so only the tracks' default perks count.
class RestaurantCommercialBuildingTest : public engine::testing::EngineTest {
 protected:
  // Both registrations must come before Make, which loads data by "$type" and instantiates the
  // restaurant template by path. The cache is cleared because serial_ starts at 0 again in every
  // test, so the same resource paths come back with different contents.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Resources::ClearCache();
    RegisterBuildingTypes();
    RegisterTownLifeTemplates();
  }

  /// Each entry of `trackDefaults` is one track's default perks, in track order.
  RestaurantCommercialBuilding& Make(const std::vector<json>& trackDefaults, double hourly = 12.9) {
    // Tracks are registered as resources of their own, and the building data lists only their
    // paths, in the order of `trackDefaults`. That order gives each track its index, and the index
    // decides which table a seats perk shows.
    json tracks = json::array();
    for (std::size_t i = 0; i < trackDefaults.size(); ++i) {
      const std::string path = "Test/Restaurant/Track" + std::to_string(i) + "_" + std::to_string(serial_);
      engine::Resources::RegisterJson(path, {{"componentId", 100 + static_cast<int>(i)},
                                             {"buildingDefaultPerkValues", trackDefaults[i]},
                                             {"baseBuildingUpgradeLevelInfos", json::array()}});
      tracks.push_back(path);
    }
    // The serial goes up only here, after the tracks have used it, so one call's tracks and data
    // share a number. A test that calls Make several times gets new paths on each call and never
    // loads the previous restaurant's data.
    const std::string dataPath = "Test/Restaurant/Data_" + std::to_string(serial_++);
    // Each track has an empty level list, so a restaurant made here gets its counts from the
    // default perks alone. Currency 1 and the hourly amount are what the serving tests read back
    // as the reward.
    engine::Resources::RegisterJson(dataPath, {{"$type", "RestaurantCommercialBuidlingDataSO"},
                                               {"buildingType", 2},
                                               {"buildingStructureType", 4},
                                               {"buildingId", 7},
                                               {"generationCurrencyId", 1},
                                               {"baseCurrencyGenerationPerHour", hourly},
                                               {"buildingUpgradesDataSO", {{"buildingUpgrades", tracks}}}});
    auto data = engine::Resources::Load<BaseCityBuildingDataSO>(dataPath);
    // An EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand
    // in a function that returns a reference.
    EXPECT_TRUE(data) << "the test restaurant's data did not load";
    engine::GameObject& slotGo = engine::GameObject::Create("Slot");
    auto& slot = slotGo.AddComponent<BuildingSlot>();
    engine::GameObject* root = engine::Instantiate("Buildings/Restaurant", &slotGo.transform());
    auto* restaurant = root->GetComponent<RestaurantCommercialBuilding>();
    restaurant->InitializeCityMapBuilding(slot, data);
    // Without a saved record the slot reads as under construction; these tests play the finished
    // restaurant, whose tables stand in the finished look.
    restaurant->MainBuilding->SetActive(true);
    restaurant->ConstructionBuilding->SetActive(false);
    // The text counts only shown tables, and the main building was switched on after
    // initialization, so the count has to be taken again here.
    restaurant->UpdateTableCountText();
    return *restaurant;
  }

  /// Two servers, two shown tables of four seats, a queue of four, 1 s servings.
  RestaurantCommercialBuilding& MakeStandard() {
    // A seats perk does two things: its amount adds to the seat total, and its presence shows the
    // table with the track's index. These two perks therefore give a total of 2 + 2 = 4, while two
    // whole tables, eight seats, are on show. The tests that seat customers work with those eight.
    return Make({json::array({Seats(2), Servers(2), ServeTime(1)}), json::array({Seats(2), Queue(4)})});
  }

  // Seats come table by table, so with four to a table indexes 0–3 are the first table and 4–7 the
  // second. Hidden tables are listed too. The pointers belong to the restaurant's objects and are
  // good only while those exist.
  static std::vector<RestaurantTableServingSpace*> AllSeats(const RestaurantCommercialBuilding& r) {
    std::vector<RestaurantTableServingSpace*> seats;
    for (const auto& table : r.restaurantServingTables)
      for (const auto& seat : table->RestaurantTableServingSpaces()) seats.push_back(seat.Get());
    return seats;
  }

  /// A townsperson object to sit or queue (never walks here).
  HumanAIAgent& Customer() {
    engine::GameObject& go = engine::GameObject::Create("Customer_" + std::to_string(customers_++));
    return go.AddComponent<HumanAIAgent>();
  }

  int serial_ = 0;
  int customers_ = 0;
};

TEST_F(RestaurantCommercialBuildingTest, PerksSetCountsAndOnlyTracksWithSeatsShowTheirTable) {
  // Track 0 gives 6 seats; track 1 has no seats perk; track 2's seats show table 2, which the
  // template does not have (only two tables), so it is ignored.
  RestaurantCommercialBuilding& r =
      Make({json::array({Seats(4), Seats(3), Servers(1), ServeTime(1.5), ServeTime(0.25)}),
            json::array({Queue(3), Queue(2), Servers(1)}), json::array({Seats(1)})});
  EXPECT_EQ(r.RestaurantServingTableCount(), 8) << "every seats perk of every track adds";
  EXPECT_EQ(r.RestaurantServerCount(), 2) << "servers of both tracks add";
  EXPECT_EQ(r.RestaurantWaitingQueueCount(), 5);
  EXPECT_FLOAT_EQ(r.RestaurantTableServeTime(), 1.75f) << "serve time perks are not truncated";
  // Track 0 has two seats perks but appears once. Index 2 is listed although no such table exists,
  // so code that walks this list has to check it against the number of tables.
  EXPECT_EQ(r.RestaurantSeatsTableIndexes(), (std::vector<int>{0, 2}))
      << "each seats track is listed once, in track order";
  EXPECT_TRUE(r.restaurantServingTables[0]->gameObject().activeSelf());
  EXPECT_FALSE(r.restaurantServingTables[1]->gameObject().activeSelf()) << "track 1 has no seats perk";
  for (std::size_t k = 0; k < r.restaurantServerObjects.size(); ++k)
    EXPECT_EQ(r.restaurantServerObjects[k]->gameObject().activeSelf(), k < 2) << "server figure " << k;
  for (std::size_t k = 0; k < r.restaurantWaitingQueues.size(); ++k) {
    EXPECT_EQ(r.restaurantWaitingQueues[k]->gameObject().activeSelf(), k < 5) << "queue spot " << k;
    EXPECT_EQ(r.restaurantWaitingQueues[k]->WaitingSpaceNumber(), static_cast<int>(k)) << "queue spot " << k;
  }
  EXPECT_TRUE(r.IsRestaurantActive());
  ASSERT_TRUE(r.tableCountText);
  // Only table 0 is shown, so the text says 4 although the seats perks add up to 8.
  EXPECT_EQ(r.tableCountText->text(), "4") << "free seats count only shown tables";
}

// Being active takes both a server and a seat; each line leaves out one of them.
TEST_F(RestaurantCommercialBuildingTest, WithoutServersOrSeatsTheRestaurantIsInactive) {
  EXPECT_FALSE(Make({json::array({Seats(2)})}).IsRestaurantActive()) << "no servers";
  EXPECT_FALSE(Make({json::array({Servers(2)})}).IsRestaurantActive()) << "no seats";
}

TEST_F(RestaurantCommercialBuildingTest, NewcomerJoinsBehindTheLastPersonInLine) {
  struct Case {
    const char* name;
    std::vector<bool> waiting;  // per spot
    int queueLength;            // spots shown
    int expected;               // −1 for none
  };
  // The search looks for the last occupied spot and offers the one behind it, if that is shown.
  // With only spot 2 taken the newcomer gets spot 3, even though 0 and 1 are free, so nobody cuts
  // in ahead of a person already in line. With three spots shown, spot 3 is hidden and the answer
  // is none.
  const std::vector<Case> cases = {
      {"empty line: the front", {false, false, false, false}, 4, 0},
      {"gap in front of someone is skipped", {false, false, true, false}, 4, 3},
      {"last shown spot hidden", {false, false, true, false}, 3, -1},
      {"last spot taken", {false, false, false, true}, 4, -1},
      {"behind the second", {true, true, false, false}, 4, 2},
      {"no spot shown", {false, false, false, false}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestaurantCommercialBuilding& r =
        Make({json::array({Seats(1), Servers(1), ServeTime(1)}), json::array({Queue(c.queueLength)})});
    // The template has more spots than the cases describe. Trimming the list to four makes index 3
    // the true end of the line, so "last spot taken" really has nothing behind it.
    r.restaurantWaitingQueues.resize(c.waiting.size());
    for (std::size_t i = 0; i < c.waiting.size(); ++i)
      if (c.waiting[i]) r.restaurantWaitingQueues[i]->StartWaiting(&Customer().gameObject());
    CommonWaitingSpace* got = r.GetEmptyRestaurantWaitingSpace();
    EXPECT_EQ(got ? got->WaitingSpaceNumber() : -1, c.expected);
    // This asks only whether somebody stands in the line, so it stays true in the cases where no
    // spot can be offered.
    EXPECT_EQ(r.IsAnyRestaurantWaitingSpaceOccupied(),
              std::find(c.waiting.begin(), c.waiting.end(), true) != c.waiting.end());
  }
}

TEST_F(RestaurantCommercialBuildingTest, NextSpotIsOneNearerTheFront) {
  RestaurantCommercialBuilding& r = MakeStandard();
  // Numbers fall towards the front: from spot 2 the next is spot 1, and from spot 0 there is none,
  // which callers must expect as null.
  EXPECT_EQ(r.GetNextWaitingQueueSpace(*r.restaurantWaitingQueues[2]), r.restaurantWaitingQueues[1].Get());
  EXPECT_EQ(r.GetNextWaitingQueueSpace(*r.restaurantWaitingQueues[0]), nullptr) << "the front has nobody ahead";
}

TEST_F(RestaurantCommercialBuildingTest, WaitingSpotFreesWhenItsTownspersonIsGone) {
  RestaurantCommercialBuilding& r = MakeStandard();
  CommonWaitingSpace& spot = *r.restaurantWaitingQueues[0];
  HumanAIAgent& customer = Customer();
  spot.StartWaiting(&customer.gameObject());
  EXPECT_FALSE(spot.CanOccupyThisSpace());
  // Nobody calls StopWaiting here. The spot has to notice by itself that its occupant no longer
  // exists, otherwise a townsperson removed while queuing would block the line for good.
  engine::Object::DestroyImmediate(customer.gameObject());
  EXPECT_FALSE(spot.IsWaiting()) << "a destroyed townsperson no longer holds its spot";
  EXPECT_TRUE(spot.CanOccupyThisSpace());
  // Being empty is not enough: a spot beyond the bought queue length is inactive and must be
  // refused as well.
  spot.gameObject().SetActive(false);
  EXPECT_FALSE(spot.CanOccupyThisSpace()) << "a hidden spot cannot be taken";
}

TEST_F(RestaurantCommercialBuildingTest, TwoServersServeFourAtOnceAndRefuseTheFifth) {
  RestaurantCommercialBuilding& r = MakeStandard();
  auto seats = AllSeats(r);
  ASSERT_GE(seats.size(), 5u);
  // All five sit down in the same frame, so their waits are equal and seat order alone decides
  // whose turn it is.
  for (int i = 0; i < 5; ++i) seats[static_cast<std::size_t>(i)]->StartOccupation(&Customer());
  // StartServing has to follow each check. Until seat 0 is being served it remains the earliest
  // unserved customer, and seat 1 would be refused.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(r.CanChefServe(*seats[static_cast<std::size_t>(i)])) << "seat " << i << " is the earliest unserved";
    seats[static_cast<std::size_t>(i)]->StartServing();
  }
  // Each server counts for two customers, so two servers give 2 × 2 = 4 servings at once. Seat 4
  // is next in turn and is held back by that limit alone.
  EXPECT_FALSE(r.CanChefServe(*seats[4])) << "two servers serve at most four customers";
  // Ending the serving frees the capacity, and emptying the seat keeps seat 0 from competing with
  // seat 4 for it.
  seats[0]->StopServing();
  seats[0]->StopOccupation();
  EXPECT_TRUE(r.CanChefServe(*seats[4])) << "a finished serving frees a server";
}

TEST_F(RestaurantCommercialBuildingTest, LongestSeatedWholeSecondsGoesFirstAndTiesKeepSeatOrder) {
  RestaurantCommercialBuilding& r = MakeStandard();
  auto seats = AllSeats(r);
  RestaurantTableServingSpace& first = *seats[0];
  // Index 5 is the second seat of the second table, so it comes after seat 0 in table order. It
  // can win only by a longer wait.
  RestaurantTableServingSpace& later = *seats[5];  // the second table
  later.StartOccupation(&Customer());
  Frames(48);  // 0.8 s
  first.StartOccupation(&Customer());
  // At 60 frames a second `later` has sat for 48 + 126 = 174 frames, or 2.9 s, and `first` for
  // 126, or 2.1 s. Both drop to 2 whole seconds, so the 0.8 s between them does not count.
  Frames(126);  // later: 2.9 s, first: 2.1 s
  EXPECT_EQ(later.GetServingPriority(), 2);
  EXPECT_EQ(first.GetServingPriority(), 2);
  EXPECT_TRUE(r.CanChefServe(first)) << "equal whole seconds: the earlier seat in table order wins";
  EXPECT_FALSE(r.CanChefServe(later));
  // Now `later` is at 186 frames, 3.1 s, and `first` at 138, 2.3 s, so the priorities are 3 and 2.
  // Both times lie well away from a whole second, so small timing errors cannot change the result.
  Frames(12);  // later reaches 3 s, first 2.3 s
  EXPECT_TRUE(r.CanChefServe(later)) << "a strictly longer wait takes the turn";
  EXPECT_FALSE(r.CanChefServe(first));
  RestaurantTableServingSpace& fresh = *seats[1];
  fresh.StartOccupation(&Customer());
  EXPECT_EQ(fresh.GetServingPriority(), 0) << "under a second counts as 0";
}

// The seat is occupied and first in turn, but zero servers give zero capacity, so it must still be
// refused.
TEST_F(RestaurantCommercialBuildingTest, NoServersNeverServe) {
  RestaurantCommercialBuilding& r = Make({json::array({Seats(2)})});
  auto seats = AllSeats(r);
  seats[0]->StartOccupation(&Customer());
  EXPECT_FALSE(r.CanChefServe(*seats[0]));
}

TEST_F(RestaurantCommercialBuildingTest, ServingShowsProgressThenPaysTheTruncatedAmount) {
  RestaurantCommercialBuilding& r = MakeStandard();
  RestaurantTableServingSpace& seat = *AllSeats(r)[0];
  HumanAIAgent& customer = Customer();
  seat.StartOccupation(&customer);
  EXPECT_EQ(r.GetRestaurantServeReward().GetAmount(), 12) << "12.9 an hour pays 12";
  EXPECT_EQ(r.GetRestaurantServeReward().currencyID, 1);
  // StartRoutine runs the coroutine up to its first wait at once, which is why the pop-up can be
  // checked before a frame has passed.
  engine::RoutineHandle serving = customer.StartRoutine(r.CustomerServingCoroutine(seat));
  // Taken by reference so that the size check at the end of the test sees the pool grow.
  auto& pool = r.ServingProgressViews().generatedRestaurantServingProgressUIViews;
  ASSERT_EQ(pool.size(), 1u) << "the first serving makes the first pop-up";
  RestaurantServingProgressUIView& popUp = *pool[0];
  EXPECT_TRUE(popUp.gameObject().activeSelf());
  // Thirty frames are 0.5 s of a 1 s serving. The tolerance of 0.05 allows about three frames
  // either way.
  Frames(30);
  EXPECT_NEAR(popUp.progressViewImage->fillAmount(), 0.5f, 0.05f) << "half of a 1 s serving";
  // Seventy frames have now passed, beyond the roughly 61 the serving takes but well inside the 1
  // s that the reward then rises.
  Frames(40);
  EXPECT_FALSE(serving.IsRunning()) << "a 1 s serving ends after about 61 frames";
  EXPECT_FALSE(popUp.progressViewParent->gameObject().activeSelf()) << "the bar gives way to the reward";
  UIImageTextView& reward = *popUp.progressRewardUIImageTextView;
  EXPECT_TRUE(reward.gameObject().activeSelf());
  EXPECT_EQ(reward.viewText->text(), "+12");
  const float startY = popUp.transform().position().y;
  Frames(30);
  EXPECT_GT(popUp.transform().position().y, startY) << "the reward rises";
  // This makes 140 frames in all. Payment came at about frame 61 and the rise lasts 60 more, so
  // the pop-up should be back in the pool from about frame 121.
  Frames(40);
  EXPECT_FALSE(popUp.gameObject().activeSelf()) << "after its 1 s rise the pop-up returns to the pool";

  // A second serving reuses it; a third at the same time needs a new one.
  customer.StartRoutine(r.CustomerServingCoroutine(seat));
  // No frame passes between the two starts, so the one pooled pop-up is already taken by the first
  // of them and the pool must grow from 1 to 2.
  customer.StartRoutine(r.CustomerServingCoroutine(seat));
  EXPECT_EQ(pool.size(), 2u) << "a free pop-up is reused, and one more is made only when all are in use";
}

TEST_F(RestaurantCommercialBuildingTest, ServeTimeZeroPaysOneFrameLater) {
  // Without a serve time perk the sum stays 0, so the progress must come out as full without
  // relying on a division by the duration.
  RestaurantCommercialBuilding& r = Make({json::array({Seats(2), Servers(1)})});
  RestaurantTableServingSpace& seat = *AllSeats(r)[0];
  HumanAIAgent& customer = Customer();
  engine::RoutineHandle serving = customer.StartRoutine(r.CustomerServingCoroutine(seat));
  auto& popUp = *r.ServingProgressViews().generatedRestaurantServingProgressUIViews[0];
  EXPECT_GE(popUp.progressViewImage->fillAmount(), 1.0f) << "the bar is full in the first frame";
  // Even an instant serving spans frames: it is still running after the first and has paid after
  // the second. Code that waits for the routine must not expect it to end in the frame it starts.
  Frames(1);
  EXPECT_TRUE(serving.IsRunning()) << "the bar's frame and one more frame pass before the payment";
  Frames(1);
  EXPECT_FALSE(serving.IsRunning());
  EXPECT_EQ(popUp.progressRewardUIImageTextView->viewText->text(), "+12");
}

TEST_F(RestaurantCommercialBuildingTest, ASummedServeTimeBelowZeroIsHeldAtZero) {
  // Speed perks that take more time than the defaults give: 1.5 − 4 would be a negative serving.
  RestaurantCommercialBuilding& r = Make({json::array({Seats(2), Servers(1), ServeTime(1.5), ServeTime(-4)})});
  EXPECT_FLOAT_EQ(r.RestaurantTableServeTime(), 0.0f);
  RestaurantCommercialBuilding& exact = Make({json::array({Seats(2), Servers(1), ServeTime(1.5), ServeTime(-1.5)})});
  EXPECT_FLOAT_EQ(exact.RestaurantTableServeTime(), 0.0f);
  // A negative perk is subtracted, not ignored: 1.5 − 0.5 gives 1.0. Only a sum below zero is
  // raised, so 1.5 − 4 = −2.5 becomes 0.
  RestaurantCommercialBuilding& positive = Make({json::array({Seats(2), Servers(1), ServeTime(1.5), ServeTime(-0.5)})});
  EXPECT_FLOAT_EQ(positive.RestaurantTableServeTime(), 1.0f);
}

TEST_F(RestaurantCommercialBuildingTest, FreeSeatTextFollowsOccupation) {
  RestaurantCommercialBuilding& r = MakeStandard();
  auto seats = AllSeats(r);
  EXPECT_EQ(r.tableCountText->text(), "8");
  seats[0]->StartOccupation(&Customer());
  // One seat is taken at each table, so the count must cover both: 8 − 2 = 6.
  seats[6]->StartOccupation(&Customer());
  r.UpdateTableCountText();
  EXPECT_EQ(r.tableCountText->text(), "6");
  RestaurantServingTable* table = r.GetRestaurantServingTable();
  ASSERT_NE(table, nullptr);
  // Table 0 still has room, so it is chosen over table 1, and its seat 0 is taken, which leaves
  // seat 1 as the first free one.
  EXPECT_EQ(table->GetEmptyServableSpace(), seats[1]) << "the first free seat in list order";
}

TEST_F(RestaurantCommercialBuildingTest, AMultiplierChangeWhileSeatedPaysTheNewAmount) {
  // The multiplier is static and outlives a single test, so it is reset before any amount is
  // computed; a leftover value would change the base of 12.9.
  TovrenCurrencyCalculator::ResetForTesting();
  RestaurantCommercialBuilding& r = MakeStandard();
  RestaurantTableServingSpace& seat = *AllSeats(r)[0];
  HumanAIAgent& customer = Customer();
  seat.StartOccupation(&customer);
  engine::RoutineHandle serving = customer.StartRoutine(r.CustomerServingCoroutine(seat));
  Frames(10);
  // The multiplier is set before the event is raised, so whoever reacts to the event reads the new
  // value.
  TovrenCurrencyCalculator::currencyIncomeGlobalMultiplier = 2;
  TovrenCurrencyCalculator::RaiseOnCurrencyMultiplierUpdated();
  // The fraction is dropped after multiplying: 12.9 × 2 = 25.8 pays 25. Doubling the already
  // truncated 12 would pay 24.
  EXPECT_EQ(r.GetRestaurantServeReward().GetAmount(), 25) << "12.9 an hour doubled is 25.8";
  // Ten frames before the change and 70 after it make 80, past the end of the 1 s serving at about
  // frame 61.
  Frames(70);
  ASSERT_FALSE(serving.IsRunning());
  auto& popUp = *r.ServingProgressViews().generatedRestaurantServingProgressUIViews[0];
  EXPECT_EQ(popUp.progressRewardUIImageTextView->viewText->text(), "+25")
      << "the serving pays the amount of when it ends";
  TovrenCurrencyCalculator::ResetForTesting();
}

/// The restaurant template in a slot of a town whose saved record holds the track's level.
class RestaurantSavedLevelsTest : public building_test::EconomyTest {
 protected:
  // Builds the chain that leads from the building to its saved level: a town with id 1 and a slot
  // with id 3 that points to it. SaveLevel writes its record under the same two ids; if they
  // differed, the restaurant would not find its level. The restaurant is created here but not
  // initialized, because a level has to be saved first.
  void SetUp() override {
    EconomyTest::SetUp();
    RegisterTownLifeTemplates();
    auto townData = std::make_shared<TovrenDataSO>();
    townData->tovrenId = 1;
    engine::GameObject& town = engine::GameObject::Create("Town");
    auto& tovren = town.AddComponent<Tovren>();
    tovren.tovrenDataSO = townData;
    engine::GameObject& slotObject = engine::GameObject::Create("Slot", &town.transform());
    slot_ = &slotObject.AddComponent<BuildingSlot>();
    slot_->buildingSlotID = 3;
    slot_->myTovren = engine::Handle<Tovren>(&tovren);
    restaurant_ = engine::Instantiate("Buildings/Restaurant", &slotObject.transform())
                      ->GetComponent<RestaurantCommercialBuilding>();

    // Four seats by default; three bought levels of one server each, level 1 also lengthening the queue.
    auto track = std::make_shared<BaseBuildingUpgradeDataSO>();
    track->componentId = 900;
    // The default perk counts at every level, including 0, so the seat total stays at 4 while the
    // bought levels change the rest.
    track->buildingDefaultPerkValues = {building_test::Seats(4)};
    track->baseBuildingUpgradeLevelInfos = {
        building_test::Level(1, {building_test::UpgradeCoins(10)}, {building_test::Servers(1), QueueLength(2)}),
        building_test::Level(2, {building_test::UpgradeCoins(20)},
                             {building_test::Servers(1), building_test::ServeTime(0.5f)}),
        building_test::Level(3, {building_test::UpgradeCoins(30)}, {building_test::Servers(1)})};
    auto data = std::make_shared<RestaurantCommercialBuidlingDataSO>();
    data->buildingType = 2;
    data->buildingId = 7;
    data->generationCurrencyId = 1;
    data->baseCurrencyGenerationPerHour = 3;
    data->buildingUpgradesDataSO = std::make_shared<BuildingUpgradesDataSO>();
    data->buildingUpgradesDataSO->buildingUpgrades.push_back(track);
    data_ = data;
  }

  static building_test::PerkPtr QueueLength(int n) {
    auto perk = std::make_shared<WaitingQueueLengthIncreaseUpgradePerk>();
    perk->waitingQueueIncrease = n;
    return perk;
  }

  // Writes a fresh record for the town on each call, so nothing of the previous case's level
  // remains in it. The slot must carry this building's ids and the installed flag as well as the
  // level.
  void SaveLevel(int level) {
    TovrenPlayerData record(1);
    TovrenBuildingSlotPlayerData slot(3);
    TovrenManager::WriteBuildingIds(slot, *data_);
    slot.AddToBuildingPersistantDataKey(TovrenBuildingSlotPlayerData::IS_INSTALLED_KEY, "True");
    // The level is stored under 0, the track's place in buildingUpgrades, and not under its
    // componentId of 900.
    slot.buildingFacilityUpgradesData[0] = level;
    // push_back copies the slot, so it has to be complete by now; later changes to the local would
    // not reach the record.
    record.tovrenBuildingSlotPlayerDatas.push_back(slot);
    TovrenManager::SetTovrenPlayerData(record);
  }

  std::shared_ptr<const BaseCityBuildingDataSO> data_;
  BuildingSlot* slot_ = nullptr;
  RestaurantCommercialBuilding* restaurant_ = nullptr;
};

TEST_F(RestaurantSavedLevelsTest, EveryPerkOfTheSavedLevelsCountsAndACorruptLevelStopsAtTheLastOne) {
  struct Case {
    int savedLevel;
    int servers;
    int queue;
    float serveTime;
  };
  // Levels add up instead of replacing each other. Level 2 has 1 + 1 = 2 servers, keeps the 2
  // queue spots bought at level 1 and gains its own 0.5 s; level 3 adds just one more server.
  const Case cases[] = {
      {0, 0, 0, 0.0f},
      {1, 1, 2, 0.0f},
      {2, 2, 2, 0.5f},
      {3, 3, 2, 0.5f},
      // A saved level far past the track (corrupt data) counts the levels there are, and the
      // parse ends rather than walking two billion empty levels.
      {std::numeric_limits<int>::max(), 3, 2, 0.5f},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE("saved level " + std::to_string(c.savedLevel));
    SaveLevel(c.savedLevel);
    // The first case attaches the restaurant to its slot, and the later ones make the same object
    // read the new record. Each refresh must therefore start its sums from zero: carried over, the
    // servers would run 0, 1, 3, 6 instead of 0, 1, 2, 3.
    if (first) restaurant_->InitializeCityMapBuilding(*slot_, data_);
    else restaurant_->RefreshBuilding();
    first = false;
    EXPECT_EQ(restaurant_->RestaurantServingTableCount(), 4);
    EXPECT_EQ(restaurant_->RestaurantServerCount(), c.servers) << "every perk of every counted level adds";
    EXPECT_EQ(restaurant_->RestaurantWaitingQueueCount(), c.queue);
    EXPECT_FLOAT_EQ(restaurant_->RestaurantTableServeTime(), c.serveTime);
  }
}

}  // namespace
}  // namespace game
