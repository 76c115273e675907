// A townsperson walks the supermarket template on a real navigation mesh: in, shopping, paying, out.
#include <gtest/gtest.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"

#include "game/scenes/TownSupermarket.h"
#include "game/town/agents/HumanAIAgent.h"
#include "game/town/agents/SuperMarketCityAgentBehaviour.h"

#include "tests/game/town/buildings/SuperMarketTestFixture.h"

namespace game::supermarket_test {
namespace {

// Puts a ground mesh under the base fixture's supermarket so a real navigation agent can walk it.
// SetUp places the finished shop, Walker supplies a shopper at its reach point, and the test runs
// the whole trip as one routine on that shopper.
class SuperMarketTemplateVisitTest : public SuperMarketTest {
 protected:
  void SetUp() override {
    SuperMarketTest::SetUp();
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    // Centre −0.1 and height 0.2 put the top of the ground at y = 0.
    ground.AddComponent<engine::NavMeshSource>(glm::vec3(0, -0.1f, 0), glm::vec3(40, 0.2f, 40));
    // A failed build is fatal here: gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(engine::NavMesh::Build());

    engine::GameObject& slotObject = engine::GameObject::Create("Slot");
    slot_ = &slotObject.AddComponent<BuildingSlot>();
    engine::GameObject& root = BuildSupermarket(&slotObject.transform());
    market_ = root.GetComponent<SuperMarketCommercialBuidling>();
    market_->InitializeCityMapBuilding(*slot_, Data({.trolleys = 2, .cashiers = 1, .queue = 3, .serveSeconds = 1.0f}));
    // Without a town record the slot reads as under construction; show the finished shop.
    market_->MainBuilding.Get()->SetActive(true);
    market_->ConstructionBuilding.Get()->SetActive(false);
    market_->RefreshRestaurantVisual();
  }
  void TearDown() override {
    // The mesh is reached through static calls, so without this it would outlive the test's
    // objects and reach the next test.
    engine::NavMesh::Clear();
    SuperMarketTest::TearDown();
  }

  HumanAIAgent& Walker() {
    engine::GameObject& go = engine::GameObject::Create("Walker");
    auto& nav = go.AddComponent<engine::NavMeshAgent>();
    auto& agent = go.AddComponent<HumanAIAgent>();
    agent._navigationAgent = engine::Handle<engine::NavMeshAgent>(&nav);
    // The warp comes after the handle is wired, so the trip starts from an agent already standing
    // at the market's reach point.
    nav.Warp(market_->BuildingReachNavMeshPoint()->position());
    return agent;
  }
};

TEST_F(SuperMarketTemplateVisitTest, ShopperWalksEveryPointOfTheTemplateAndPays) {
  const double before = CoinAmount();
  HumanAIAgent& shopper = Walker();
  SuperMarketTrolly* trolly = market_->GetUnusedTrolly();
  ASSERT_NE(trolly, nullptr);
  const engine::RoutineHandle trip = shopper.StartRoutine(CityAgentSuperMarketBehaviour::SuperMarketShoppingBehaviour(
      shopper, engine::Handle<SuperMarketCommercialBuidling>(market_), trolly));
  bool servedAtASpot = false;
  // At 60 frames a second this allows 60 simulated seconds. The cap turns an unreachable point
  // into a failed expectation instead of an endless loop.
  for (int frame = 0; frame < 60 * 60 && trip.IsRunning(); ++frame) {
    Frames(1);
    // The shopper leaves the cashier spot before the trip ends, so every frame is sampled and `|=`
    // keeps a single sighting.
    for (const auto& machine : market_->cashierMachines)
      for (const auto& spot : machine.Get()->cashierProcessWaitingSpaces)
        servedAtASpot |= spot.Get()->WaitingObject() == &shopper.gameObject();
  }
  EXPECT_FALSE(trip.IsRunning()) << "every point of the template must be reachable on the mesh";
  EXPECT_TRUE(servedAtASpot);
  EXPECT_DOUBLE_EQ(CoinAmount(), before + 12);
  EXPECT_FALSE(trolly->IsOccupied());
  EXPECT_EQ(market_->GetActiveBucketObjectsCount(), 2);
  // Arrival is checked within one unit, not exactly, since an agent may stop a little short of its
  // target.
  const glm::vec3 exit = market_->SuperMarketExitPoints().back().Get()->position();
  EXPECT_LT(glm::distance(shopper.transform().position(), exit), 1.0f) << "the trip ends at the last exit point";
}

}  // namespace
}  // namespace game::supermarket_test
