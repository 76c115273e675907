// A hand-built supermarket on a running economy, shared by the supermarket and supermarket-visit tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include "game/town/agents/HumanAIAgent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/CommonWaitingSpace.h"
#include "game/town/buildings/SuperMarketCashierMachine.h"
#include "game/town/buildings/SuperMarketCommercialBuidling.h"
#include "game/town/buildings/SuperMarketTrolly.h"
#include "game/town/buildings/TovrenCurrencyCalculator.h"
#include "game/town/model/SuperMarketCommercialBuidlingDataSO.h"
#include "game/town/model/WaitingQueueLengthIncreaseUpgradePerk.h"

#include "tests/game/town/model/BuildingModelTestFixture.h"

namespace game::supermarket_test {

using building_test::PerkPtr;

// Wraps the queue increase in the shared perk pointer type, so that it can stand in one list with
// the seat, server and serve-time perks.
inline PerkPtr QueueLength(int n) {
  auto perk = std::make_shared<WaitingQueueLengthIncreaseUpgradePerk>();
  perk->waitingQueueIncrease = n;
  return perk;
}

/// Capacities given as one track's default perks.
struct Capacities {
  // Data() turns these fields into perks: trolleys become seats, cashiers become servers. Some
  // tests fill the struct by position, as in {3, 1, 2, 1.5f}, so the order of the fields is part
  // of its use.
  int trolleys = 3;
  int cashiers = 1;
  int queue = 3;
  float serveSeconds = 2.0f;
};

/// Layout of the hand-built supermarket: how many of each part exist in the scene.
struct Layout {
  // The defaults build more than the default capacities show: 5 trolleys for 3, 2 machines for 1,
  // 4 queue spots for 3. Each test thus has hidden parts to check without asking for them.
  int trolleys = 5;
  int machines = 2;
  int cashierSpotsPerMachine = 1;
  int lineSpotsPerMachine = 3;
  int queueSpots = 4;
  int shoppingPoints = 2;
};

/// A fresh economy and one supermarket object with its slot, not yet initialised.
class SuperMarketTest : public building_test::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // The calculator keeps state between tests, so it is reset on both sides. Here the base
    // fixture comes first; TearDown runs the two steps in reverse order.
    TovrenCurrencyCalculator::ResetForTesting();
  }
  void TearDown() override {
    TovrenCurrencyCalculator::ResetForTesting();
    EconomyTest::TearDown();
  }

  /// A supermarket definition paying `perServing` coins, its capacities from one track's defaults.
  static std::shared_ptr<SuperMarketCommercialBuidlingDataSO> Data(Capacities c, float perServing = 12.9f) {
    auto track = std::make_shared<BaseBuildingUpgradeDataSO>();
    track->componentId = 801;
    // The track has defaults and no levels, so the capacities passed in are exactly what the
    // market reports, whatever level is saved.
    track->buildingDefaultPerkValues = {building_test::Seats(c.trolleys), building_test::Servers(c.cashiers),
                                        QueueLength(c.queue), building_test::ServeTime(c.serveSeconds)};
    auto data = std::make_shared<SuperMarketCommercialBuidlingDataSO>();
    data->buildingType = 3;
    data->buildingId = 8;
    data->generationCurrencyId = 1;
    // The field is named as an hourly rate, but the market pays it per serving, cut to whole
    // coins: the default 12.9 pays 12.
    data->baseCurrencyGenerationPerHour = perServing;
    data->buildingUpgradesDataSO = std::make_shared<BuildingUpgradesDataSO>();
    data->buildingUpgradesDataSO->buildingUpgrades.push_back(track);
    return data;
  }

  // The position is local to the parent, so a machine's spots are placed relative to that machine.
  static engine::Transform& Point(engine::Transform& parent, const std::string& name, glm::vec3 at) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.transform().SetLocalPosition(at);
    return go.transform();
  }
  static CommonWaitingSpace& Spot(engine::Transform& parent, const std::string& name, glm::vec3 at) {
    engine::Transform& t = Point(parent, name, at);
    auto& spot = t.gameObject().AddComponent<CommonWaitingSpace>();
    // The spot's standing position is its own transform, so moving the object also moves where
    // people wait.
    spot.waitingSpacePosition = engine::Handle<engine::Transform>(&t);
    return spot;
  }

  /// Builds the supermarket's parts by `layout` and initialises it with `capacities`.
  SuperMarketCommercialBuidling& Build(Layout layout = {}, Capacities capacities = {}) {
    // Every call creates a new slot and market and points slot_ and market_ at them. The accessors
    // below then refer to the latest build only.
    engine::GameObject& slotObject = engine::GameObject::Create("Slot");
    slot_ = &slotObject.AddComponent<BuildingSlot>();
    engine::GameObject& root = engine::GameObject::Create("Supermarket", &slotObject.transform());
    auto& market = root.AddComponent<SuperMarketCommercialBuidling>();
    engine::Transform& r = root.transform();
    for (int k = 0; k < layout.trolleys; ++k) {
      const std::string n = std::to_string(k);
      market.superMarketTrollies.emplace_back(
          &Point(r, "Trolley" + n, {static_cast<float>(k), 0, 0}).gameObject().AddComponent<SuperMarketTrolly>());
      // One figure is made for each trolley, so both lists have the same length and index k exists
      // in both.
      market.trollyObjects.emplace_back(&Point(r, "Figure" + n, {static_cast<float>(k), 0, -1}));
    }
    for (int m = 0; m < layout.machines; ++m) {
      engine::GameObject& go = engine::GameObject::Create("Machine" + std::to_string(m), &r);
      auto& machine = go.AddComponent<SuperMarketCashierMachine>();
      for (int s = 0; s < layout.cashierSpotsPerMachine; ++s)
        machine.cashierProcessWaitingSpaces.emplace_back(
            &Spot(go.transform(), "Cashier" + std::to_string(s), {0, 0, 5.0f + static_cast<float>(s)}));
      for (int s = 0; s < layout.lineSpotsPerMachine; ++s)
        machine.commonWaitingSpaces.emplace_back(
            &Spot(go.transform(), "Line" + std::to_string(s), {1.0f + static_cast<float>(s), 0, 5}));
      // Must follow the loop that fills the line, because the numbers are given out over the spots
      // listed at that moment.
      machine.SetWaitingSpaceNumbers();
      machine.cashierMachineExitTransforms.emplace_back(&Point(go.transform(), "Exit", {0, 0, 6}));
      market.cashierMachines.emplace_back(&machine);
    }
    // The guard lets a layout with no machines be built; front() on an empty list would be
    // undefined behaviour.
    if (!market.cashierMachines.empty()) market.defaultCashierMachine = market.cashierMachines.front();
    for (int k = 0; k < layout.queueSpots; ++k)
      market.superMarketWaitingQueues.emplace_back(
          &Spot(r, "Queue" + std::to_string(k), {-1.0f - static_cast<float>(k), 0, -3}));
    for (int k = 0; k < layout.shoppingPoints; ++k)
      market.supermarketShoppingPoints.emplace_back(
          &Point(r, "Shop" + std::to_string(k), {static_cast<float>(k), 0, 3}));
    // Three points are fixed here rather than taken from the layout, as the pick-up walk uses
    // indices 0 to 2.
    for (int k = 0; k < 3; ++k)
      market.bucketPickUpPoints.emplace_back(&Point(r, "PickUp" + std::to_string(k), {static_cast<float>(k), 0, -2}));
    market.superMarketEntryPoints.emplace_back(&Point(r, "Entry", {0, 0, -2.5f}));
    market.superMarketExitPoints.emplace_back(&Point(r, "ExitDoor", {4, 0, -2.5f}));
    engine::GameObject& text = engine::GameObject::Create<engine::ui::RectTransform>("TrollyCountText", &r);
    market.trollyCountText = engine::Handle<engine::ui::Text>(&text.AddComponent<engine::ui::Text>());
    market_ = &market;
    // Initialisation comes last because it shows or hides the listed parts and writes the trolley
    // count. A part or text attached after it would be missed until the next refresh.
    market.InitializeCityMapBuilding(*slot_, Data(capacities));
    return market;
  }

  // Needs Build() first, since market_ is null until then. The accessors go by position in the
  // built list and also reach hidden parts; at() throws on an index past the end instead of
  // reading stray memory.
  SuperMarketCashierMachine& Machine(int index) const {
    return *market_->cashierMachines.at(static_cast<std::size_t>(index)).Get();
  }
  CommonWaitingSpace& Line(int machine, int spot) const {
    return *Machine(machine).commonWaitingSpaces.at(static_cast<std::size_t>(spot)).Get();
  }
  // The spot defaults to 0 because the standard layout gives each machine a single cashier spot.
  CommonWaitingSpace& CashierSpot(int machine, int spot = 0) const {
    return *Machine(machine).cashierProcessWaitingSpaces.at(static_cast<std::size_t>(spot)).Get();
  }
  CommonWaitingSpace& Queue(int spot) const {
    return *market_->superMarketWaitingQueues.at(static_cast<std::size_t>(spot)).Get();
  }
  SuperMarketTrolly& Trolly(int index) const {
    return *market_->superMarketTrollies.at(static_cast<std::size_t>(index)).Get();
  }
  /// An object that stands in a spot as its waiting townsperson.
  engine::GameObject& Stander(const std::string& name = "Stander") { return engine::GameObject::Create(name); }
  std::string TrollyText() const { return market_->trollyCountText.Get()->text(); }

  // Both pointers are non-owning and null until Build() sets them; the objects belong to the
  // scene.
  BuildingSlot* slot_ = nullptr;
  SuperMarketCommercialBuidling* market_ = nullptr;
};

}  // namespace game::supermarket_test
