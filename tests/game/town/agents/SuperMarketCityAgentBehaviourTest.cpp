// The supermarket visit: entrance queue, waiter order, machine lines, the whole trip and cut-short trips.
#include "game/town/agents/SuperMarketCityAgentBehaviour.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"

#include "game/scenes/TownSupermarket.h"
#include "game/town/agents/HumanAIAgent.h"

#include "tests/game/town/buildings/SuperMarketTestFixture.h"

namespace game::supermarket_test {
namespace {

// Without a walking agent a townsperson's walk ends where it stands one frame after it starts, so
// these tests follow the visit's decisions frame by frame without a navigation mesh.
class SuperMarketVisitTest : public SuperMarketTest {
 protected:
  // A bare townsperson with neither walking agent nor house. The tests start single routines on it
  // and do not run a whole trip.
  HumanAIAgent& Shopper(const std::string& name = "Shopper") {
    return engine::GameObject::Create(name).AddComponent<HumanAIAgent>();
  }
  engine::Handle<SuperMarketCommercialBuidling> Market() const { return market_; }
  /// Runs whole seconds of 60 frames each.
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  // Keeps its default patience of 5 s, which the timing below relies on.
  std::shared_ptr<CityAgentSuperMarketBehaviour> behaviour_ = std::make_shared<CityAgentSuperMarketBehaviour>();
};

TEST_F(SuperMarketVisitTest, QueuerTakesTheTrolleyGivenBackAtItsNextCheck) {
  Build({.trolleys = 1}, {.trolleys = 1});
  HumanAIAgent& holder = Shopper("Holder");
  // The market's one trolley is in use, so the newcomer has to queue.
  Trolly(0).StartOccupation(holder);
  HumanAIAgent& newcomer = Shopper();
  const engine::RoutineHandle visit =
      newcomer.StartRoutine(behaviour_->WaitForEmptySupermarketBucketBehvaiour(newcomer, Market()));
  EXPECT_EQ(Queue(0).WaitingObject(), &newcomer.gameObject()) << "the spot is taken when the walk to it starts";
  Seconds(1);
  ASSERT_TRUE(visit.IsRunning());
  Trolly(0).StopOccupation();
  // 0.2 s are 12 frames at 60 per second; the 13th covers a check that falls just past that mark.
  Frames(13);  // one standing check of 0.2 s at most
  EXPECT_EQ(Trolly(0).Customer(), &newcomer) << "the front of the queue takes the freed trolley";
  EXPECT_FALSE(Queue(0).IsWaiting()) << "and gives its queue spot up";
}

TEST_F(SuperMarketVisitTest, QueuerLeavesWhenPatienceRunsOutAndFreesItsSpot) {
  Build({.trolleys = 1}, {.trolleys = 1});
  Trolly(0).StartOccupation(Shopper("Holder"));
  HumanAIAgent& newcomer = Shopper();
  const engine::RoutineHandle visit =
      newcomer.StartRoutine(behaviour_->WaitForEmptySupermarketBucketBehvaiour(newcomer, Market()));
  // The two waits stop at 4.6 s and 5.2 s, on either side of the 5 s limit and clear of the 0.2 s
  // step between checks.
  Seconds(4.6);
  EXPECT_TRUE(Queue(0).IsWaiting()) << "4.6 s of 5 s patience";
  Seconds(0.6);
  EXPECT_FALSE(Queue(0).IsWaiting()) << "the waiting time reached 5 s: the spot is given up";
  // Giving up the spot comes before the walk out, so the routine still needs a few frames to end.
  Frames(5);  // the exit walk
  EXPECT_FALSE(visit.IsRunning());
  EXPECT_FALSE(Trolly(0).Customer() == &newcomer);
}

TEST_F(SuperMarketVisitTest, FullEntranceQueueEndsTheVisitAtOnce) {
  Build({.trolleys = 1, .queueSpots = 1}, {.trolleys = 1, .queue = 1});
  Trolly(0).StartOccupation(Shopper("Holder"));
  engine::GameObject& someone = Stander();
  // The one spot is held by a plain object: the queue looks at whether a spot is taken, not at who
  // stands there.
  Queue(0).StartWaiting(&someone);
  HumanAIAgent& newcomer = Shopper();
  const engine::RoutineHandle visit =
      newcomer.StartRoutine(behaviour_->WaitForEmptySupermarketBucketBehvaiour(newcomer, Market()));
  // A routine runs up to its first wait when it is started, so one that has nothing to wait for is
  // over already.
  EXPECT_FALSE(visit.IsRunning()) << "no spot: the visit ends without a frame";
}

TEST_F(SuperMarketVisitTest, MovesUpTheEntranceQueueWhenTheSpotAheadFrees) {
  Build({.trolleys = 1, .queueSpots = 3}, {.trolleys = 1, .queue = 3});
  Trolly(0).StartOccupation(Shopper("Holder"));
  engine::GameObject& first = Stander("First");
  Queue(0).StartWaiting(&first);
  HumanAIAgent& newcomer = Shopper();
  newcomer.StartRoutine(behaviour_->WaitForEmptySupermarketBucketBehvaiour(newcomer, Market()));
  EXPECT_EQ(Queue(1).WaitingObject(), &newcomer.gameObject());
  Seconds(0.5);
  // The trolley stays in use, so the free spot ahead is the one thing that changes and the
  // newcomer can do no more than move up.
  Queue(0).StopWaiting();
  Frames(13);
  EXPECT_EQ(Queue(0).WaitingObject(), &newcomer.gameObject()) << "moved one spot forward";
  EXPECT_FALSE(Queue(1).IsWaiting());
}

TEST_F(SuperMarketVisitTest, ShoppersReachTheMachineInTheOrderTheyFinishedBrowsing) {
  // With no line spots the machine has one place, the cashier spot, so both shoppers must wait in
  // the market's list of waiters.
  Build({.trolleys = 2, .machines = 1, .lineSpotsPerMachine = 0}, {.trolleys = 2});
  engine::GameObject& paying = Stander("Paying");
  CashierSpot(0).StartWaiting(&paying);
  HumanAIAgent& a = Shopper("A");
  HumanAIAgent& b = Shopper("B");
  // A starts first and both follow the same browsing steps, so A also enters the list first.
  a.StartRoutine(
      CityAgentSuperMarketBehaviour::LoopShoppingPointsUntilEmptyCashierMachineBehvaiour(a, Market(), &Trolly(0)));
  b.StartRoutine(
      CityAgentSuperMarketBehaviour::LoopShoppingPointsUntilEmptyCashierMachineBehvaiour(b, Market(), &Trolly(1)));
  Seconds(1);
  ASSERT_EQ(market_->CashierMachineWaiters().size(), 2u) << "both wait, strolling";
  // The trolley stands for its shopper in the list, which is why the order is asked by trolley.
  EXPECT_TRUE(market_->IsTopPrioritySuperMarketMachineWaiter(Trolly(0)));
  CashierSpot(0).StopWaiting();
  // Both shoppers check within these frames, so this also shows that B leaves the free place to
  // the first waiter.
  Frames(13);
  EXPECT_EQ(CashierSpot(0).WaitingObject(), &a.gameObject()) << "the first waiter takes the freed place";
  ASSERT_EQ(market_->CashierMachineWaiters().size(), 1u);
  EXPECT_TRUE(market_->IsTopPrioritySuperMarketMachineWaiter(Trolly(1)))
      << "the second is first now, still without a machine";
  // 2.5 s cover the 2 s serving, the step away from the spot and B's next check of at most 0.2 s.
  Seconds(2.5);  // A's serving of 2 s ends and A walks away
  EXPECT_EQ(CashierSpot(0).WaitingObject(), &b.gameObject());
  EXPECT_TRUE(market_->CashierMachineWaiters().empty());
}

TEST_F(SuperMarketVisitTest, HeadsStraightForTheFrontWhenSpotsAheadFreeTogether) {
  Build({.machines = 1, .lineSpotsPerMachine = 3});
  engine::GameObject& others = Stander("Others");
  // One object holds the cashier spot and two line spots at once, which leaves the last line spot
  // to the shopper.
  CashierSpot(0).StartWaiting(&others);
  Line(0, 0).StartWaiting(&others);
  Line(0, 1).StartWaiting(&others);
  HumanAIAgent& shopper = Shopper();
  shopper.StartRoutine(
      CityAgentSuperMarketBehaviour::WaitForCashierMachineBehaviour(shopper, Market(), &Trolly(0), &Machine(0)));
  EXPECT_EQ(Line(0, 2).WaitingObject(), &shopper.gameObject());
  Seconds(0.5);
  // Both spots are freed with no frame in between, so a single check sees them together. Moving
  // one spot per check would leave the shopper on the middle spot after 13 frames.
  Line(0, 0).StopWaiting();
  Line(0, 1).StopWaiting();
  Frames(13);
  EXPECT_EQ(Line(0, 0).WaitingObject(), &shopper.gameObject()) << "two free spots passed in one check";
  EXPECT_FALSE(Line(0, 1).IsWaiting());
  EXPECT_FALSE(Line(0, 2).IsWaiting());

  CashierSpot(0).StopWaiting();
  Frames(13);
  EXPECT_EQ(CashierSpot(0).WaitingObject(), &shopper.gameObject()) << "the front steps onto the freed cashier spot";
  EXPECT_FALSE(Line(0, 0).IsWaiting());
}

TEST_F(SuperMarketVisitTest, NewcomerJoinsTheLineRatherThanPassingIt) {
  Build({.machines = 1, .lineSpotsPerMachine = 3});
  engine::GameObject& waiting = Stander("Waiting");
  // The cashier spot is left free on purpose: taking it would be the quicker way, but it would
  // pass the one in line.
  Line(0, 0).StartWaiting(&waiting);
  HumanAIAgent& shopper = Shopper();
  shopper.StartRoutine(
      CityAgentSuperMarketBehaviour::WaitForCashierMachineBehaviour(shopper, Market(), &Trolly(0), &Machine(0)));
  EXPECT_FALSE(CashierSpot(0).IsWaiting()) << "the cashier spot is free but someone is in line";
  EXPECT_EQ(Line(0, 1).WaitingObject(), &shopper.gameObject());
}

TEST_F(SuperMarketVisitTest, WholeShoppingTripPaysOnceAndGivesTheTrolleyBack) {
  Build({.trolleys = 2}, {.trolleys = 2, .serveSeconds = 0.5f});
  const double before = CoinAmount();
  HumanAIAgent& shopper = Shopper();
  const engine::RoutineHandle trip =
      shopper.StartRoutine(CityAgentSuperMarketBehaviour::SuperMarketShoppingBehaviour(shopper, Market(), &Trolly(0)));
  EXPECT_EQ(Trolly(0).Customer(), &shopper);
  Seconds(0.6);
  // One of the two trolleys is out, and the sign's text must follow the same figure.
  EXPECT_EQ(market_->GetActiveBucketObjectsCount(), 1) << "the figure is taken during the pick-up walk";
  EXPECT_EQ(TrollyText(), "1");
  // Enough for the pick-up, the browsing, the 0.5 s serving and the way out.
  Seconds(5);
  EXPECT_FALSE(trip.IsRunning());
  // Exactly 12 is expected, so a serving that paid twice would show as 24.
  EXPECT_DOUBLE_EQ(CoinAmount(), before + 12) << "one serving pays once";
  EXPECT_FALSE(Trolly(0).IsOccupied());
  EXPECT_EQ(market_->GetActiveBucketObjectsCount(), 2);
  EXPECT_FALSE(CashierSpot(0).IsWaiting());
  EXPECT_TRUE(market_->CashierMachineWaiters().empty());
}

TEST_F(SuperMarketVisitTest, NoMachinePlaceLeavesUnservedWithTheTrolleyBack) {
  Build({.machines = 1, .lineSpotsPerMachine = 0}, {.serveSeconds = 0.5f});
  const double before = CoinAmount();
  engine::GameObject& paying = Stander("Paying");
  CashierSpot(0).StartWaiting(&paying);
  HumanAIAgent& shopper = Shopper();
  // The test starts the trip in its last part, so it does the earlier steps by hand: it takes the
  // trolley and lowers the figure from 3 to 2. The later checks then show that leaving undoes
  // both.
  Trolly(0).StartOccupation(shopper);
  market_->PickUpTrollyObject();
  // No machine is named here, so the routine has to look for a place itself and finds none.
  const engine::RoutineHandle leave = shopper.StartRoutine(
      CityAgentSuperMarketBehaviour::WaitForCashierMachineBehaviour(shopper, Market(), &Trolly(0)));
  Seconds(2);
  EXPECT_FALSE(leave.IsRunning());
  EXPECT_DOUBLE_EQ(CoinAmount(), before) << "an unserved shopper pays nothing";
  EXPECT_FALSE(Trolly(0).IsOccupied());
  EXPECT_EQ(market_->GetActiveBucketObjectsCount(), 3);
}

TEST_F(SuperMarketVisitTest, SwitchedOffShopperGivesBackItsSpotTrolleyAndWaiterPlace) {
  Build({.machines = 1, .lineSpotsPerMachine = 2});
  engine::GameObject& paying = Stander("Paying");
  // The cashier spot and both line spots are taken, which keeps the shopper in the list of waiters
  // after browsing.
  CashierSpot(0).StartWaiting(&paying);
  Line(0, 0).StartWaiting(&paying);
  Line(0, 1).StartWaiting(&paying);
  HumanAIAgent& shopper = Shopper();
  shopper.StartRoutine(CityAgentSuperMarketBehaviour::SuperMarketShoppingBehaviour(shopper, Market(), &Trolly(0)));
  Seconds(3);
  ASSERT_EQ(market_->CashierMachineWaiters().size(), 1u) << "browsed and waiting for a machine";
  EXPECT_EQ(market_->GetActiveBucketObjectsCount(), 2);
  // The checks follow without a frame, so everything must be given back while the routine is being
  // stopped. A trolley or list entry left behind would block the shoppers after it.
  shopper.gameObject().SetActive(false);
  EXPECT_TRUE(market_->CashierMachineWaiters().empty());
  EXPECT_FALSE(Trolly(0).IsOccupied());
  EXPECT_EQ(market_->GetActiveBucketObjectsCount(), 3) << "the figure comes back with the trolley";

  // In a line: the spot is freed too.
  Line(0, 1).StopWaiting();
  HumanAIAgent& liner = Shopper("Liner");
  liner.StartRoutine(
      CityAgentSuperMarketBehaviour::WaitForCashierMachineBehaviour(liner, Market(), &Trolly(1), &Machine(0)));
  // The first line spot is still held from above, so the newcomer stands on the second.
  ASSERT_EQ(Line(0, 1).WaitingObject(), &liner.gameObject());
  liner.gameObject().SetActive(false);
  EXPECT_FALSE(Line(0, 1).IsWaiting());
}

TEST_F(SuperMarketVisitTest, WithoutALoadedTownThereIsNothingToVisit) {
  Build();
  // Build() made a market, but the list is taken from the loaded town, and there is none.
  EXPECT_TRUE(CityAgentSuperMarketBehaviour::GetCurrentActiveSuperMarketBuildings().empty());
  EXPECT_FALSE(behaviour_->CanActivateThisAgentBehaviour());
  HumanAIAgent& shopper = Shopper();
  // A position away from the origin, so that being placed at a default point would be noticed.
  shopper.transform().SetPosition({7, 0, 7});
  const engine::RoutineHandle snap = shopper.StartRoutine(behaviour_->Snap_CityAgentBehaviour(shopper));
  EXPECT_FALSE(snap.IsRunning());
  EXPECT_EQ(shopper.transform().position(), glm::vec3(7, 0, 7)) << "not placed anywhere";
}

TEST_F(SuperMarketVisitTest, ShippedAssetLoadsOnceTheTemplateIsRegistered) {
  RegisterSupermarketTemplate();
  // Loaded through the base class, so the asset's $type decides which class is made; the cast
  // below checks that choice.
  auto loaded = engine::Resources::Load<BaseCityAgentBehaviour>(kSupermarketVisitBehaviourPath);
  auto* visit = dynamic_cast<CityAgentSuperMarketBehaviour*>(loaded.get());
  ASSERT_NE(visit, nullptr) << "check content/Resources/Agents/SuperMarketVisit.json and its $type";
  EXPECT_FLOAT_EQ(visit->agentPatienceTimeInWaitingQueue, 5.0f);
}

TEST(SuperMarketVisitAsset, ReadsPatienceFromData) {
  CityAgentSuperMarketBehaviour behaviour;
  engine::ReadContext ctx("SuperMarketVisit.json");
  behaviour.Read(
      nlohmann::json::parse(R"({"$type": "CityAgentSuperMarketBehaviour", "agentPatienceTimeInWaitingQueue": 7.5})"),
      ctx);
  // 7.5 differs from the default of 5, so a Read that skipped the field would be noticed.
  EXPECT_FLOAT_EQ(behaviour.agentPatienceTimeInWaitingQueue, 7.5f);
  // A second object that is never read shows the default by itself.
  CityAgentSuperMarketBehaviour defaults;
  EXPECT_FLOAT_EQ(defaults.agentPatienceTimeInWaitingQueue, 5.0f);
}

}  // namespace
}  // namespace game::supermarket_test
