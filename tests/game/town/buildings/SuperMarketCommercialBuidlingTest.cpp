// The supermarket's capacities, trolleys, queues, cashier choice, world view and serving.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

#include "game/scenes/TownSupermarket.h"
#include "game/town/buildings/SuperMarketBuildingUI.h"

#include "tests/game/town/buildings/SuperMarketTestFixture.h"

namespace game::supermarket_test {
namespace {

// Counts each trolley's own active flag over the whole built list, so the result can be compared
// with the capacity even when more trolleys exist in the scene.
int ShownTrolleys(const SuperMarketCommercialBuidling& market) {
  int n = 0;
  for (const auto& t : market.superMarketTrollies) n += t.Get()->gameObject().activeSelf() ? 1 : 0;
  return n;
}

TEST_F(SuperMarketTest, ParsesEveryDefaultPerkAndOnlyOwnedLevels) {
  auto data = Data({3, 1, 2, 1.5f});
  // Every perk adds, the serve time untruncated; a level counts only once its saved level reaches it,
  // and a slot without a record owns no level.
  auto& track = const_cast<BaseBuildingUpgradeDataSO&>(*data->buildingUpgradesDataSO->buildingUpgrades[0]);
  // These perks go in before the definition reaches InitializeCityMapBuilding, because the
  // capacities are read there. Data() makes a new definition on each call, so changing this one
  // through the cast touches no other test.
  track.buildingDefaultPerkValues.push_back(building_test::Seats(2));
  // Added to the 1.5 s default this gives 1.75 s; a sum kept in whole seconds would give 1 and
  // fail the check below.
  track.buildingDefaultPerkValues.push_back(building_test::ServeTime(0.25f));
  track.buildingDefaultPerkValues.push_back(building_test::Income(1, 100.0f));
  // If this unowned level were counted, its four servers would raise the cashier count from 1 to
  // 5.
  track.baseBuildingUpgradeLevelInfos.push_back(building_test::Level(1, {}, {building_test::Servers(4)}));
  SuperMarketCommercialBuidling& market = Build();
  // Build() has already initialised this market with the fixture's default capacities. The second
  // call must replace them: the queue ends at 2, not at 3 + 2.
  market.InitializeCityMapBuilding(*slot_, data);
  EXPECT_EQ(market.TotalTrolliesCount(), 5) << "3 + 2 default seats";
  EXPECT_EQ(market.CashierCount(), 1) << "level 1 is not owned without a saved level";
  EXPECT_EQ(market.WaitingQueueCount(), 2);
  EXPECT_FLOAT_EQ(market.CashierMachineServeTime(), 1.75f);
  EXPECT_EQ(market.TargetCurrency(), 1);
  // 12.9 is the base rate that Data() puts in the definition; the income perk of 100 pushed above
  // leaves it alone.
  EXPECT_FLOAT_EQ(market.CurrencyGenerationPerHour(), 12.9f) << "income perks of the defaults do not count";

  // A third parse on the same component, now with zeros throughout. Totals carried over from the
  // previous call would show up here as a non-zero trolley count.
  market.InitializeCityMapBuilding(*slot_, Data({0, 0, 0, 0.0f}));
  EXPECT_EQ(market.TotalTrolliesCount(), 0) << "every parse starts from 0";
  EXPECT_FALSE(market.IsSuperMarketActive());
}

TEST_F(SuperMarketTest, ShowsTrolleysAndFiguresByCapacityAndCountsFiguresInTheText) {
  // Five trolleys and five figures are built but the capacity is three, so indices 3 and 4 exist
  // and stay hidden.
  SuperMarketCommercialBuidling& market = Build({.trolleys = 5}, {.trolleys = 3});
  EXPECT_EQ(ShownTrolleys(market), 3) << "trolleys 0..2 of 5";
  EXPECT_TRUE(Trolly(2).gameObject().activeSelf());
  EXPECT_FALSE(Trolly(3).gameObject().activeSelf());
  EXPECT_EQ(market.GetActiveBucketObjectsCount(), 3);
  EXPECT_EQ(TrollyText(), "3");

  engine::GameObject& shopper = Stander();
  auto& agent = shopper.AddComponent<HumanAIAgent>();
  SuperMarketTrolly* first = market.GetUnusedTrolly();
  ASSERT_EQ(first, &Trolly(0));
  // Occupying the trolley is what takes it out of the free ones. Looking it up does not: below,
  // trolley 1 is returned by GetUnusedTrolly and the free count is still 2 afterwards.
  first->StartOccupation(agent);
  // Figures are tracked apart from trolleys. Trolley 0 is the one in use, yet figure 2 is hidden,
  // because pick-ups take figures from the end of the row. The number in the text follows the
  // figures.
  market.PickUpTrollyObject();
  EXPECT_EQ(market.GetActiveBucketObjectsCount(), 2);
  EXPECT_EQ(TrollyText(), "2");
  EXPECT_FALSE(market.trollyObjects[2].Get()->gameObject().activeSelf()) << "the last shown figure is taken";
  EXPECT_EQ(market.GetUnusedTrolly(), &Trolly(1));
  EXPECT_EQ(market.GetUnusedTrollyCount(), 2);

  // Occupying two more trolleys leaves the figures alone: two are still shown, which is why a
  // single put-down below brings the text to 3.
  Trolly(1).StartOccupation(agent);
  Trolly(2).StartOccupation(agent);
  EXPECT_EQ(market.GetUnusedTrolly(), nullptr) << "hidden trolleys 3 and 4 are never handed out";

  market.PutDownTrollyObject();
  EXPECT_TRUE(market.trollyObjects[2].Get()->gameObject().activeSelf()) << "the first hidden figure comes back";
  EXPECT_EQ(TrollyText(), "3");
  // Nothing here checks the put-down against the capacity: three figures are shown and a fourth,
  // index 3, is switched on. Callers therefore have to pair each put-down with an earlier pick-up
  // to keep the displayed number true.
  market.PutDownTrollyObject();
  EXPECT_EQ(TrollyText(), "4") << "put-down shows a hidden figure even past the free count";
}

TEST_F(SuperMarketTest, TrollyHolderCountsOnlyWhileItExists) {
  SuperMarketCommercialBuidling& market = Build();
  engine::GameObject& shopper = Stander();
  Trolly(0).StartOccupation(shopper.AddComponent<HumanAIAgent>());
  EXPECT_TRUE(Trolly(0).IsOccupied());
  engine::Object::Destroy(shopper);
  // A frame runs before the check, so the test does not depend on destruction taking effect within
  // the call.
  Frames(1);
  EXPECT_FALSE(Trolly(0).IsOccupied()) << "a destroyed holder frees the trolley";
  EXPECT_EQ(market.GetUnusedTrolly(), &Trolly(0));
  // Trolley 4 lies beyond the default capacity of 3 and was hidden at initialisation. Release
  // shows it all the same, so it does not look at the capacity.
  market.ReleaseUsedTrolly(Trolly(4));
  EXPECT_TRUE(Trolly(4).gameObject().activeSelf()) << "release shows the trolley's object";
}

TEST_F(SuperMarketTest, EntranceQueueJoinsDirectlyBehindTheLastPerson) {
  SuperMarketCommercialBuidling& market = Build({.queueSpots = 4}, {.queue = 4});
  EXPECT_EQ(market.GetEmptySuperMarketWaitingSpace(), &Queue(0)) << "an empty queue is joined at the front";
  EXPECT_FALSE(market.IsAnySuperMarketWaitingSpaceOccupied());
  engine::GameObject& someone = Stander();
  // Spots 0 and 1 stay free on purpose. The place to join is found from the last person, not from
  // the first free spot.
  Queue(2).StartWaiting(&someone);
  EXPECT_TRUE(market.IsAnySuperMarketWaitingSpaceOccupied());
  EXPECT_EQ(market.GetEmptySuperMarketWaitingSpace(), &Queue(3)) << "never into the gap in front of spot 2";
  // "Next" is the spot one closer to the front. Spot 2 is returned although someone stands in it,
  // so a caller that wants to move up must check for itself that it is free. The front spot has no
  // next one.
  EXPECT_EQ(market.GetNextWaitingQueueSpace(Queue(3)), &Queue(2));
  EXPECT_EQ(market.GetNextWaitingQueueSpace(Queue(0)), nullptr);

  // Shrinking the queue from 4 to 3 leaves the person in spot 2 waiting. That spot is now the last
  // one shown, so nobody can join behind it.
  market.InitializeCityMapBuilding(*slot_, Data({.queue = 3}));
  EXPECT_FALSE(Queue(3).gameObject().activeSelf());
  EXPECT_EQ(market.GetEmptySuperMarketWaitingSpace(), nullptr) << "spot 3 hidden: the queue is full";
  Queue(2).StopWaiting();
  // Joining goes by the shown spots, but the occupancy question goes by all of them. A person left
  // in a spot that was hidden by a capacity change is still found.
  Queue(3).StartWaiting(&someone);
  EXPECT_TRUE(market.IsAnySuperMarketWaitingSpaceOccupied()) << "a hidden spot that is waited on still counts";
}

TEST_F(SuperMarketTest, MachineLineNumbersAndJoining) {
  Build({.machines = 1, .lineSpotsPerMachine = 3});
  SuperMarketCashierMachine& machine = Machine(0);
  // The numbers come from SetWaitingSpaceNumbers, which Build() calls once the line is complete.
  // They start at 0, the spot nearest the cashier.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Line(0, k).WaitingSpaceNumber(), k);
  EXPECT_TRUE(machine.AreAllWaitingSpacesEmpty());
  EXPECT_EQ(machine.GetCashierWaitingSpace(), &CashierSpot(0));
  engine::GameObject& someone = Stander();
  CashierSpot(0).StartWaiting(&someone);
  // The result tells whether the cashier still has room, not whether somebody is there: with the
  // machine's single cashier spot taken it is false.
  EXPECT_FALSE(machine.HasCashierSpaceOccupancy());
  Line(0, 2).StartWaiting(&someone);
  EXPECT_FALSE(machine.AreAllWaitingSpacesEmpty());
  // Spots 0 and 1 are free, but a newcomer joins behind the last person, and behind spot 2 there
  // is nothing.
  EXPECT_EQ(machine.GetEmptyWaitingSpace(), nullptr) << "the last spot is taken";
  EXPECT_EQ(machine.GetNextWaitingQueueSpace(Line(0, 2)), &Line(0, 1));
  Line(0, 2).StopWaiting();
  Line(0, 0).StartWaiting(&someone);
  EXPECT_EQ(machine.GetEmptyWaitingSpace(), &Line(0, 1));
}

struct CashierChoiceCase {
  // Used as the suffix of the generated test name, so it must be unique in the list and made of
  // letters and digits without spaces.
  const char* name;
  // People standing in each machine's line, by spot index, and whether the cashier spot is taken.
  std::vector<int> lineA, lineB;
  bool cashierATaken, cashierBTaken;
  // Line spots shown per machine (the rest hidden).
  int shownA, shownB;
  int expected;  // 0 = A, 1 = B, −1 = none
};

class SuperMarketCashierChoice : public SuperMarketTest, public ::testing::WithParamInterface<CashierChoiceCase> {};

// The choice has two steps. First, among machines whose line can be joined, the one with the
// lowest joining index wins, and a tie goes to the earlier machine. Only when no line can be
// joined does a machine with a free cashier spot and an empty line count. If neither step finds
// one, the result is null.
TEST_P(SuperMarketCashierChoice, PicksTheShortestLineThenAFreeCashierWithAnEmptyLine) {
  const CashierChoiceCase& c = GetParam();
  SuperMarketCommercialBuidling& market = Build({.machines = 2, .lineSpotsPerMachine = 3}, {.cashiers = 2});
  engine::GameObject& someone = Stander();
  const auto setUp = [&](int m, const std::vector<int>& line, bool cashierTaken, int shown) {
    // Hiding spots is how the second step is reached: with none shown, a line offers no spot to
    // join and still counts as empty.
    for (int k = 0; k < 3; ++k) Line(m, k).gameObject().SetActive(k < shown);
    // One object waits in several spots at once. That is enough here, because the choice depends
    // on whether a spot is taken, not on who takes it.
    for (int k : line) Line(m, k).StartWaiting(&someone);
    if (cashierTaken) CashierSpot(m).StartWaiting(&someone);
  };
  setUp(0, c.lineA, c.cashierATaken, c.shownA);
  setUp(1, c.lineB, c.cashierBTaken, c.shownB);
  // The −1 case has to be caught before Machine() is called, since a negative index turns into a
  // huge unsigned one and at() would throw.
  SuperMarketCashierMachine* expected = c.expected < 0 ? nullptr : &Machine(c.expected);
  EXPECT_EQ(market.GetEmptySuperMarketCashierMachineSpace(), expected);
}

// In the second case A would be joined at spot 2 and B at spot 1, so B wins although both cashiers
// are busy. The last three have no joinable line: B's free cashier is chosen with an empty line,
// refused once it is taken, and refused again when people fill B's line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuperMarketCashierChoice,
    ::testing::Values(CashierChoiceCase{"BothEmptyKeepsTheEarlier", {}, {}, false, false, 3, 3, 0},
                      CashierChoiceCase{"JoiningTwoAgainstOneTakesTheSecond", {0, 1}, {0}, true, true, 3, 3, 1},
                      CashierChoiceCase{"EqualJoiningKeepsTheEarlier", {0}, {0}, true, true, 3, 3, 0},
                      CashierChoiceCase{"LinesFullFreeCashierWithEmptyLine", {0, 1, 2}, {}, true, false, 3, 0, 1},
                      CashierChoiceCase{"LinesFullCashierBusyEverywhere", {0, 1, 2}, {}, true, true, 3, 0, -1},
                      CashierChoiceCase{
                          "FreeCashierBehindAFullLineIsNotOffered", {0, 1, 2}, {0, 1, 2}, false, false, 3, 3, -1}),
    [](const ::testing::TestParamInfo<CashierChoiceCase>& info) { return std::string(info.param.name); });

TEST_F(SuperMarketTest, CashierChoiceSkipsHiddenMachines) {
  SuperMarketCommercialBuidling& market = Build({.machines = 3}, {.cashiers = 1});
  // Build() made machine 0 the default and has already refreshed the visuals, so the new default
  // takes effect only through the refresh on the next line.
  market.defaultCashierMachine = market.cashierMachines[2];
  market.RefreshRestaurantVisual();
  EXPECT_TRUE(Machine(0).gameObject().activeSelf());
  EXPECT_FALSE(Machine(1).gameObject().activeSelf());
  EXPECT_TRUE(Machine(2).gameObject().activeSelf()) << "the default machine is shown whatever the count";
  engine::GameObject& someone = Stander();
  // Machine 0 can now be joined only at spot 1, while machines 1 and 2 are both empty. If hidden
  // machines were considered, machine 1 would win the tie as the earlier one.
  Line(0, 0).StartWaiting(&someone);
  EXPECT_EQ(market.GetEmptySuperMarketCashierMachineSpace(), &Machine(2)) << "machine 1 is hidden, 2 has an empty line";
}

TEST_F(SuperMarketTest, WaiterListIsFirstComeAndHoldsATrolleyOnce) {
  SuperMarketCommercialBuidling& market = Build();
  market.AddSupermarketMachineWaiter(Trolly(0));
  market.AddSupermarketMachineWaiter(Trolly(1));
  // The repeated add neither makes a second entry nor moves trolley 0 to the back; it keeps its
  // first place.
  market.AddSupermarketMachineWaiter(Trolly(0));
  EXPECT_EQ(market.CashierMachineWaiters().size(), 2u) << "adding the same trolley twice keeps one entry";
  EXPECT_TRUE(market.IsTopPrioritySuperMarketMachineWaiter(Trolly(0)));
  EXPECT_FALSE(market.IsTopPrioritySuperMarketMachineWaiter(Trolly(1))) << "the second waits for the first";
  market.RemoveSupermarketMachineWaiter(Trolly(0));
  EXPECT_TRUE(market.IsTopPrioritySuperMarketMachineWaiter(Trolly(1)));
  market.RemoveSupermarketMachineWaiter(Trolly(1));
  EXPECT_FALSE(market.IsTopPrioritySuperMarketMachineWaiter(Trolly(1))) << "an empty list has no first";
}

/// Reaches the view's protected multiplier state, as the town's bank would set it.
class ProbeSuperMarketView : public SuperMarketBuildingUI {
 public:
  // Only stores the values. The signs follow when SetUI runs, and a later OnRefreshUI replaces
  // what was stored.
  void SetMultiplier(bool has, float total) {
    hasGlobalCurrencyMultiplier = has;
    totalCurrencyMultiplier = total;
  }
};

TEST_F(SuperMarketTest, ViewSignsFollowTheCapacitiesAndTheMultiplier) {
  SuperMarketCommercialBuidling& market = Build({.machines = 2}, {.trolleys = 3, .cashiers = 0});
  EXPECT_FALSE(market.IsSuperMarketActive());
  EXPECT_TRUE(Machine(0).gameObject().activeSelf()) << "the default machine shows with no cashiers";
  EXPECT_FALSE(Machine(1).gameObject().activeSelf());

  SuperMarketBuildingUI& built = SuperMarketBuildingUI::Create(nullptr);
  // Create() hands back the base view, whose multiplier state is protected. The probe is therefore
  // a second view that borrows the built one's text and signs. They must be assigned before
  // InitializeBuildingUI, which already sets them.
  engine::GameObject& viewObject = engine::GameObject::Create("ProbeView");
  auto& view = viewObject.AddComponent<ProbeSuperMarketView>();
  view._multiplierTextObject = built._multiplierTextObject;
  view._multiplierText = built._multiplierText;
  view._addServerSign = built._addServerSign;
  view._upgradableSign = built._upgradableSign;
  view.InitializeBuildingUI(market);
  EXPECT_TRUE(view._addServerSign.Get()->activeSelf()) << "no cashiers: the add-server sign shows";
  EXPECT_FALSE(view._multiplierTextObject.Get()->activeSelf()) << "no bank, no multiplier";

  view.SetMultiplier(true, 1.5f);
  view.SetUI();
  EXPECT_TRUE(view._multiplierTextObject.Get()->activeSelf());
  EXPECT_EQ(view._multiplierText.Get()->text(), "1.5X Income");

  view.OnRefreshUI();
  EXPECT_FALSE(view._multiplierTextObject.Get()->activeSelf()) << "without a town there is no bank after a refresh";

  // The sign depends on the cashier count alone: trolleys stay at 3 and cashiers go from 0 to 1.
  // The view learns of it through its upgrade handler, called directly with the market's slot.
  market.InitializeCityMapBuilding(*slot_, Data({.trolleys = 3, .cashiers = 1}));
  view.TovrenManager_onBuildingUpgraded(slot_);
  EXPECT_FALSE(view._addServerSign.Get()->activeSelf());
  view.SetUpgradableSignActive(true);
  EXPECT_TRUE(view._upgradableSign.Get()->activeSelf());
}

TEST_F(SuperMarketTest, ServingFillsOverTheServeTimeThenPaysTheTruncatedAmountOnce) {
  SuperMarketCommercialBuidling& market = Build({}, {.serveSeconds = 0.5f});
  const double before = CoinAmount();
  engine::GameObject& host = Stander("Host");
  auto& agent = host.AddComponent<HumanAIAgent>();
  // The market supplies the routine but the agent runs it, as a visiting customer would.
  const engine::RoutineHandle serving = agent.StartRoutine(market.CustomerServingCoroutine(&CashierSpot(0)));
  // A frame is 1/60 s, so 27 frames make 0.45 s. The six below bring the total to 33 frames, or
  // 0.55 s, which leaves room for the bar to fill at about frame 30 and for the extra frame after
  // it.
  Frames(27);  // 0.45 s of 0.5
  EXPECT_TRUE(serving.IsRunning());
  EXPECT_DOUBLE_EQ(CoinAmount(), before) << "nothing is paid before the bar is full";
  Frames(6);  // the bar passes 1 near 0.5 s, one more frame, then it pays
  EXPECT_FALSE(serving.IsRunning()) << "the serving ends shortly after its serve time";
  EXPECT_DOUBLE_EQ(CoinAmount(), before + 12) << "12.9 per serving pays 12";
  EXPECT_EQ(market.GetRestaurantServeReward().GetAmount(), 12);
}

TEST_F(SuperMarketTest, ZeroServeTimePaysTwoFramesAfterTheStart) {
  SuperMarketCommercialBuidling& market = Build({}, {.serveSeconds = 0.0f});
  const double before = CoinAmount();
  engine::GameObject& host = Stander("Host");
  const engine::RoutineHandle serving =
      host.AddComponent<HumanAIAgent>().StartRoutine(market.CustomerServingCoroutine(&CashierSpot(0)));
  // A zero duration still takes the normal path: the first frame fills the bar, the second ends
  // the routine and pays.
  Frames(1);
  EXPECT_TRUE(serving.IsRunning()) << "the bar is full, the extra frame is still to come";
  Frames(1);
  EXPECT_FALSE(serving.IsRunning());
  EXPECT_DOUBLE_EQ(CoinAmount(), before + 12);
}

TEST_F(SuperMarketTest, TemplateHoldsWhatTheTracksCanReach) {
  engine::GameObject& root = BuildSupermarket(nullptr);
  auto* market = root.GetComponent<SuperMarketCommercialBuidling>();
  ASSERT_NE(market, nullptr);
  // A capacity can only show parts that exist in the scene, so these sizes are ceilings. An
  // upgrade that goes beyond one of them also needs the part added to the template.
  EXPECT_EQ(market->superMarketTrollies.size(), 11u);
  EXPECT_EQ(market->trollyObjects.size(), 11u);
  EXPECT_EQ(market->cashierMachines.size(), 5u);
  EXPECT_EQ(market->superMarketWaitingQueues.size(), 9u);
  EXPECT_EQ(market->bucketPickUpPoints.size(), 3u) << "the pick-up walk uses points 0, 1 and 2";
  EXPECT_FALSE(market->supermarketShoppingPoints.empty());
  EXPECT_FALSE(market->superMarketEntryPoints.empty());
  EXPECT_FALSE(market->superMarketExitPoints.empty());
  EXPECT_EQ(market->defaultCashierMachine.Get(), market->cashierMachines.front().Get());
  ASSERT_NE(market->BuildingReachNavMeshPoint(), nullptr);
  // A customer needs a cashier spot to be served at and an exit to leave by, at whichever machine
  // is chosen, so a single complete machine is not enough.
  for (const auto& machine : market->cashierMachines) {
    EXPECT_FALSE(machine.Get()->cashierProcessWaitingSpaces.empty());
    EXPECT_FALSE(machine.Get()->CashierMachineExitTransforms().empty());
  }
  ASSERT_NE(market->trollyCountText.Get(), nullptr);
}

}  // namespace
}  // namespace game::supermarket_test
