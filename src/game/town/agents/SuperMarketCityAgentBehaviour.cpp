// The supermarket visit routines.
#include "game/town/agents/SuperMarketCityAgentBehaviour.h"

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/assets/JsonRead.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/time/Time.h"

#include "game/foundation/util/Random.h"
#include "game/foundation/util/Utility.h"
#include "game/town/agents/HumanAIAgent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/CommonWaitingSpace.h"
#include "game/town/buildings/SuperMarketCashierMachine.h"
#include "game/town/buildings/SuperMarketCommercialBuidling.h"
#include "game/town/buildings/SuperMarketTrolly.h"
#include "game/town/model/Tovren.h"

namespace game {
namespace {

using Market = engine::Handle<SuperMarketCommercialBuidling>;
using Snap = CityAgentSupermarketSnapToBehaviourType;

// Seconds between two checks while standing in a queue or a line, and the pauses of the pick-up walk.
constexpr double kCheckSeconds = 0.2;
// Browsing at the first shopping point, seconds.
constexpr double kBrowseSeconds = 1.0;
// How far from a path corner the mesh point of a mid-visit placement may lie, world units.
constexpr float kPathPointRadius = 1.0f;

/// A queue, line or cashier spot held by one townsperson. Giving it up only frees the spot while
/// this townsperson still stands there; a claim that dies with a stopped visit gives it up.
class SpotClaim {
 public:
  explicit SpotClaim(HumanAIAgent& agent) : who_(&agent.gameObject()) {}
  SpotClaim(const SpotClaim&) = delete;
  SpotClaim& operator=(const SpotClaim&) = delete;
  ~SpotClaim() { Release(); }

  void Take(CommonWaitingSpace& spot) {
    // Overwrites the handle without freeing an earlier spot, so callers release the old spot
    // first; otherwise it would stay marked as taken with no claim left to clear it.
    spot_ = engine::Handle<CommonWaitingSpace>(&spot);
    spot.StartWaiting(who_.Get());
  }
  void Release() {
    CommonWaitingSpace* spot = spot_.Get();
    // Another townsperson may have taken the spot since, and its wait must not be ended here. The
    // handle is reset afterwards, so an early Release followed by the destructor does the work
    // once.
    if (spot && spot->WaitingObject() == who_.Get()) spot->StopWaiting();
    spot_.Reset();
  }
  CommonWaitingSpace* Get() const { return spot_.Get(); }

 private:
  engine::Handle<engine::GameObject> who_;
  engine::Handle<CommonWaitingSpace> spot_;
};

/// The trolley of one shopping trip. A trip that is cut short gives the trolley and its figure back.
class TrollyClaim {
 public:
  TrollyClaim(HumanAIAgent& agent, Market market, engine::Handle<SuperMarketTrolly> trolly)
      : who_(&agent), market_(market), trolly_(trolly) {}
  TrollyClaim(const TrollyClaim&) = delete;
  TrollyClaim& operator=(const TrollyClaim&) = delete;
  ~TrollyClaim() {
    SuperMarketTrolly* trolly = trolly_.Get();
    // After GiveBackTrolly the trolley is free, or already used by another customer, and there is
    // nothing left to return. Only a trip that ended before that point gets past this test.
    if (!trolly || !trolly->IsOccupied() || trolly->Customer() != who_.Get()) return;
    // Freed first, so that the count below includes this trolley. With 3 unused trolleys and 2
    // figures standing, one figure is put back; with 3 and 3, none is.
    trolly->StopOccupation();
    // The figure comes back only when it was taken: one figure stands for each free trolley.
    if (SuperMarketCommercialBuidling* market = market_.Get())
      if (market->GetActiveBucketObjectsCount() < market->GetUnusedTrollyCount()) market->PutDownTrollyObject();
  }

 private:
  engine::Handle<HumanAIAgent> who_;
  Market market_;
  engine::Handle<SuperMarketTrolly> trolly_;
};

/// A place in the supermarket's machine waiter list, left when the wait ends or is cut short.
class WaiterClaim {
 public:
  WaiterClaim(Market market, engine::Handle<SuperMarketTrolly> trolly) : market_(market), trolly_(trolly) {
    if (SuperMarketCommercialBuidling* m = market_.Get(); m && trolly_.Get())
      m->AddSupermarketMachineWaiter(*trolly_.Get());
  }
  WaiterClaim(const WaiterClaim&) = delete;
  WaiterClaim& operator=(const WaiterClaim&) = delete;
  ~WaiterClaim() { Leave(); }

  void Leave() {
    if (SuperMarketCommercialBuidling* m = market_.Get(); m && trolly_.Get())
      m->RemoveSupermarketMachineWaiter(*trolly_.Get());
    // Clearing the market makes a second Leave do nothing, so the explicit call and the destructor
    // together remove the trolley from the list only once.
    market_.Reset();
  }

 private:
  Market market_;
  engine::Handle<SuperMarketTrolly> trolly_;
};

/// The waiting time of one entrance queue against the patience.
struct Patience {
  float limit;
  float waited = 0.0f;
  /// Adds `seconds`; true once the waiting time has reached the limit.
  bool Spend(float seconds) {
    // Time is charged before it is waited out, so the limit is met early rather than late. With a
    // limit of 0.5 and checks of 0.2 the total goes 0.2, 0.4, 0.6, and the third check gives up
    // after only two waits.
    waited += seconds;
    return waited >= limit;
  }
};

/// Walks the transforms in order; missing ones are skipped.
engine::Routine WalkThrough(HumanAIAgent& agent, std::vector<engine::Handle<engine::Transform>> points) {
  // The list is a by-value parameter and lives in the routine's frame, so the loop stays valid
  // when the building and its own list vanish midway. Each handle is resolved only when its turn
  // comes.
  for (const auto& point : points)
    if (engine::Transform* t = point.Get()) co_await BaseCityAgentBehaviour::WalkTo(agent, *t);
}

/// Starts a walk to `target` whose arrival sets `arrived` (which is never cleared by the walk).
void WalkToward(HumanAIAgent& agent, const engine::Transform& target, const std::shared_ptr<bool>& arrived) {
  // The callback shares ownership of the flag, so an arrival reported after the waiting routine
  // has ended still writes to live memory.
  agent.GoTo(target.position(), target.forward(), [arrived] { *arrived = true; });
}

}  // namespace

// ---- the asset

void CityAgentSuperMarketBehaviour::RegisterType() {
  engine::TypeRegistry<BaseCityAgentBehaviour>::Register<CityAgentSuperMarketBehaviour>(
      "CityAgentSuperMarketBehaviour");
}

void CityAgentSuperMarketBehaviour::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  BaseCityAgentBehaviour::Read(j, ctx);
  // An absent key keeps the default silently, while a value of another type keeps it with a
  // warning. The number is taken as it is: zero or a negative value makes a queueing townsperson
  // give up at its first check.
  if (const auto it = j.find("agentPatienceTimeInWaitingQueue"); it != j.end()) {
    if (it->is_number()) {
      agentPatienceTimeInWaitingQueue = it->get<float>();
    } else {
      engine::Log::Warning("CityAgentSuperMarketBehaviour: agentPatienceTimeInWaitingQueue is not a number; keeping 5");
    }
  }
}

bool CityAgentSuperMarketBehaviour::CanActivateThisAgentBehaviour() const {
  // Asks only for an installed supermarket, not for an active one, so a visit chosen on this
  // answer can still end at the door in CityAgentBehaviour.
  return !GetCurrentActiveSuperMarketBuildings().empty();
}

std::vector<SuperMarketCommercialBuidling*> CityAgentSuperMarketBehaviour::GetCurrentActiveSuperMarketBuildings() {
  std::vector<SuperMarketCommercialBuidling*> found;
  Tovren* tovren = CurrentLoadedTovren();
  if (!tovren) return found;
  for (const auto& handle : tovren->CityBuildingSlots()) {
    BuildingSlot* slot = handle.Get();
    auto* market = slot ? dynamic_cast<SuperMarketCommercialBuidling*>(slot->CityBuilding()) : nullptr;
    if (!market || !slot->IsInstalled()) continue;
    // A building found through two slots is listed once, so it does not get a double chance in the
    // random draw.
    if (std::find(found.begin(), found.end(), market) == found.end()) found.push_back(market);
  }
  return found;
}

// ---- the whole visit

engine::Routine CityAgentSuperMarketBehaviour::CityAgentBehaviour(HumanAIAgent& humanAIAgent) {
  const Market market(Utility::GetRandomItemFromList(GetCurrentActiveSuperMarketBuildings()));
  if (!market.Get()) co_return;
  if (engine::Transform* reach = market.Get()->BuildingReachNavMeshPoint()) co_await WalkTo(humanAIAgent, *reach);
  SuperMarketCommercialBuidling* m = market.Get();
  if (!m || !m->IsSuperMarketActive()) co_return;
  const engine::Handle<SuperMarketTrolly> trolly(m->GetUnusedTrolly());
  // A free trolley is not enough: while anyone is queueing, a newcomer joins the queue as well.
  // With nobody queueing but no trolley either, it starts the queue.
  if (m->IsAnySuperMarketWaitingSpaceOccupied() || !trolly.Get()) {
    co_await WaitForEmptySupermarketBucketBehvaiour(humanAIAgent, market);
  } else {
    co_await SuperMarketShoppingBehaviour(humanAIAgent, market, trolly);
  }
}

engine::Routine CityAgentSuperMarketBehaviour::WaitForEmptySupermarketBucketBehvaiour(HumanAIAgent& humanAIAgent,
                                                                                      Market targetSuperMarket) {
  // One budget covers the whole queue, since it is created outside the loop: moving up a spot does
  // not refill it.
  Patience patience{agentPatienceTimeInWaitingQueue};
  SpotClaim spot(humanAIAgent);
  if (SuperMarketCommercialBuidling* m = targetSuperMarket.Get())
    if (CommonWaitingSpace* joined = m->GetEmptySuperMarketWaitingSpace()) spot.Take(*joined);
  if (!spot.Get()) co_return;  // full: the visit ends at the door, without the exit walk

  engine::Handle<SuperMarketTrolly> trolly;
  bool gaveUp = false;
  // Each round of the loop deals with one spot: walk to it, wait until the spot ahead or, at the
  // front, a trolley is free, then let it go. The first round already holds its spot, so Take is
  // skipped there.
  CommonWaitingSpace* next = spot.Get();
  while (!gaveUp) {
    if (!next) co_return;  // the spot ahead went away with its building
    if (next != spot.Get()) spot.Take(*next);
    SuperMarketCommercialBuidling* m = targetSuperMarket.Get();
    if (!m) co_return;
    const engine::Handle<CommonWaitingSpace> ahead(m->GetNextWaitingQueueSpace(*spot.Get()));
    const bool atFront = !ahead.Get();
    // A new flag for each spot, so a late arrival from the previous walk cannot count as reaching
    // this one.
    auto arrived = std::make_shared<bool>(false);
    WalkToward(humanAIAgent, spot.Get()->WaitingSpacePosition(), arrived);

    // Walking: checked every frame from the frame the walk starts.
    bool moved = false;
    while (!*arrived && !moved && !gaveUp) {
      m = targetSuperMarket.Get();
      if (!m) co_return;
      // Patience is charged before the trolley is looked for, so a townsperson whose time runs out
      // in this frame leaves even if one has just become free.
      if (patience.Spend(engine::Time::deltaTime())) {
        gaveUp = true;
      } else if (atFront) {
        trolly = m->GetUnusedTrolly();
        if (trolly.Get()) moved = true;
        else co_await engine::NextFrame{};
      } else if (ahead.Get() && ahead.Get()->IsWaiting()) {
        co_await engine::NextFrame{};
      } else {
        // The spot need not be reached first: once the one ahead is free, the next round redirects
        // the walk to it.
        moved = true;
      }
    }
    // Standing: each check charges 0.2 s before its 0.2 s wait.
    while (!moved && !gaveUp) {
      const bool blocked = atFront || (ahead.Get() && ahead.Get()->IsWaiting());
      if (!blocked) {
        moved = true;
      } else if (patience.Spend(static_cast<float>(kCheckSeconds))) {
        gaveUp = true;
      } else {
        co_await engine::Seconds{kCheckSeconds};
        m = targetSuperMarket.Get();
        if (!m) co_return;
        if (atFront) {
          trolly = m->GetUnusedTrolly();
          moved = trolly.Get() != nullptr;
        }
      }
    }
    if (gaveUp) break;
    // There is no wait between letting this spot go and claiming the one ahead at the top of the
    // loop, so no other routine can slip into it in between.
    spot.Release();
    if (trolly.Get()) {
      co_await SuperMarketShoppingBehaviour(humanAIAgent, targetSuperMarket, trolly);
      co_return;
    }
    next = ahead.Get();
  }
  spot.Release();
  co_await ExitSuperMarket(humanAIAgent, targetSuperMarket);
}

// ---- shopping

engine::Routine CityAgentSuperMarketBehaviour::SuperMarketShoppingBehaviour(
    HumanAIAgent& humanAIAgent, Market targetSupermarket, engine::Handle<SuperMarketTrolly> superMarketTrolly) {
  SuperMarketTrolly* trolly = superMarketTrolly.Get();
  if (!trolly || !targetSupermarket.Get()) co_return;
  // Occupied before the first walk, so the trolley counts as this customer's during the way in.
  // From the next line on, TrollyClaim returns it if the trip is cut short.
  trolly->StartOccupation(humanAIAgent);
  TrollyClaim held(humanAIAgent, targetSupermarket, superMarketTrolly);
  co_await EnterSuperMarket(humanAIAgent, targetSupermarket);
  co_await EmptyBucketActionBehaviour(humanAIAgent, targetSupermarket, superMarketTrolly, &PickUpTrolly);
  SuperMarketCommercialBuidling* m = targetSupermarket.Get();
  if (!m) co_return;
  if (engine::Transform* point = m->GetSupermarketShoppingPoint()) co_await WalkTo(humanAIAgent, *point);
  co_await engine::Seconds{kBrowseSeconds};
  co_await LoopShoppingPointsUntilEmptyCashierMachineBehvaiour(humanAIAgent, targetSupermarket, superMarketTrolly);
}

engine::Routine CityAgentSuperMarketBehaviour::EnterSuperMarket(HumanAIAgent& humanAIAgent, Market targetSupermarket) {
  if (SuperMarketCommercialBuidling* m = targetSupermarket.Get())
    co_await WalkThrough(humanAIAgent, m->SuperMarketEntryPoints());
}

engine::Routine CityAgentSuperMarketBehaviour::ExitSuperMarket(HumanAIAgent& humanAIAgent, Market targetSupermarket) {
  if (SuperMarketCommercialBuidling* m = targetSupermarket.Get())
    co_await WalkThrough(humanAIAgent, m->SuperMarketExitPoints());
}

void CityAgentSuperMarketBehaviour::PickUpTrolly(SuperMarketCommercialBuidling& supermarket, SuperMarketTrolly*) {
  supermarket.PickUpTrollyObject();
}

void CityAgentSuperMarketBehaviour::GiveBackTrolly(SuperMarketCommercialBuidling& supermarket,
                                                   SuperMarketTrolly* superMarketTrolly) {
  supermarket.PutDownTrollyObject();
  if (superMarketTrolly) superMarketTrolly->StopOccupation();
}

engine::Routine CityAgentSuperMarketBehaviour::EmptyBucketActionBehaviour(
    HumanAIAgent& humanAIAgent, Market targetSupermarket, engine::Handle<SuperMarketTrolly> superMarketTrolly,
    BucketAction bucketToCall) {
  SuperMarketCommercialBuidling* m = targetSupermarket.Get();
  if (!m) co_return;
  // Points 0 and 1 lead up to the action and point 2 leads away from it, both for picking up and
  // for giving back. A missing point only skips its walk; the action still runs. The list is
  // copied because the building may go while the townsperson is walking.
  const std::vector<engine::Handle<engine::Transform>> points = m->BucketPickUpPoints();
  const auto point = [&points](std::size_t i) { return i < points.size() ? points[i].Get() : nullptr; };
  if (engine::Transform* p = point(0)) co_await WalkTo(humanAIAgent, *p);
  if (engine::Transform* p = point(1)) co_await WalkTo(humanAIAgent, *p);
  co_await engine::Seconds{kCheckSeconds};
  m = targetSupermarket.Get();
  if (!m) co_return;
  if (bucketToCall) bucketToCall(*m, superMarketTrolly.Get());
  co_await engine::Seconds{kCheckSeconds};
  if (engine::Transform* p = point(2)) co_await WalkTo(humanAIAgent, *p);
}

// ---- waiting for a machine

engine::Routine CityAgentSuperMarketBehaviour::LoopShoppingPointsUntilEmptyCashierMachineBehvaiour(
    HumanAIAgent& humanAIAgent, Market targetSupermarket, engine::Handle<SuperMarketTrolly> superMarketTrolly) {
  co_await WaitForEmptyCashierMachine(humanAIAgent, targetSupermarket, superMarketTrolly);
  co_await WaitForCashierMachineBehaviour(humanAIAgent, targetSupermarket, superMarketTrolly);
}

engine::Routine CityAgentSuperMarketBehaviour::WaitForEmptyCashierMachine(
    HumanAIAgent& humanAIAgent, Market targetSupermarket, engine::Handle<SuperMarketTrolly> superMarketTrolly) {
  SuperMarketCommercialBuidling* m = targetSupermarket.Get();
  SuperMarketTrolly* trolly = superMarketTrolly.Get();
  if (!m || !trolly) co_return;
  WaiterClaim waiting(targetSupermarket, superMarketTrolly);
  // Only the top waiter looks for a machine, so one that becomes free does not go to whichever
  // townsperson happens to check first.
  SuperMarketCashierMachine* machine =
      m->IsTopPrioritySuperMarketMachineWaiter(*trolly) ? m->GetEmptySuperMarketCashierMachineSpace() : nullptr;
  // The stroll runs as a second routine beside the checks, so the townsperson keeps visiting
  // shopping points while this one looks for a machine every 0.2 s. It does not end by itself
  // while the supermarket stands, so it must be stopped below; otherwise its walks would compete
  // with the walk to the cashier.
  engine::RoutineHandle stroll;
  if (!machine)
    stroll = humanAIAgent.StartRoutine(
        GoToRandomSupermarketPoint_Loop(humanAIAgent, targetSupermarket, kStrollPauseSeconds));
  while (!machine) {
    co_await engine::Seconds{kCheckSeconds};
    m = targetSupermarket.Get();
    trolly = superMarketTrolly.Get();
    // Leaves the loop rather than the routine, so that the stroll is still stopped below.
    if (!m || !trolly) break;
    if (m->IsTopPrioritySuperMarketMachineWaiter(*trolly)) machine = m->GetEmptySuperMarketCashierMachineSpace();
  }
  // The machine is asked for again when paying: only the place in the list is handed on.
  waiting.Leave();
  if (stroll) humanAIAgent.StopRoutine(stroll);
}

engine::Routine CityAgentSuperMarketBehaviour::GoToRandomSupermarketPoint_Loop(HumanAIAgent& humanAIAgent,
                                                                               Market targetSupermarket,
                                                                               float waitBetweenTwoPoints) {
  for (;;) {
    SuperMarketCommercialBuidling* m = targetSupermarket.Get();
    if (!m) co_return;
    if (engine::Transform* point = m->GetSupermarketShoppingPoint()) co_await WalkTo(humanAIAgent, *point);
    // The pause also keeps the loop from spinning when there is no shopping point to walk to.
    co_await engine::Seconds{waitBetweenTwoPoints};
  }
}

// ---- paying and leaving

engine::Routine CityAgentSuperMarketBehaviour::WaitForCashierMachineBehaviour(
    HumanAIAgent& humanAIAgent, Market targetSupermarket, engine::Handle<SuperMarketTrolly> superMarketTrolly) {
  SuperMarketCommercialBuidling* m = targetSupermarket.Get();
  if (!m) co_return;
  // With no machine to be had, paying is left out, but the trolley still goes back and the exit
  // walk is made. The same holds when the overload below ends early without service.
  const engine::Handle<SuperMarketCashierMachine> machine(m->GetEmptySuperMarketCashierMachineSpace());
  if (machine.Get())
    co_await WaitForCashierMachineBehaviour(humanAIAgent, targetSupermarket, superMarketTrolly, machine);
  co_await EmptyBucketActionBehaviour(humanAIAgent, targetSupermarket, superMarketTrolly, &GiveBackTrolly);
  co_await ExitSuperMarket(humanAIAgent, targetSupermarket);
}

engine::Routine CityAgentSuperMarketBehaviour::WaitForCashierMachineBehaviour(
    HumanAIAgent& humanAIAgent, Market targetSupermarket, engine::Handle<SuperMarketTrolly> /*superMarketTrolly*/,
    engine::Handle<SuperMarketCashierMachine> superMarketCashierMachine) {
  SuperMarketCashierMachine* machine = superMarketCashierMachine.Get();
  if (!machine) co_return;
  // The cashier is approached directly only when its spot is free and the line is empty. Otherwise
  // cashier stays null, and the loop below works through the line until the front spot finds the
  // cashier free.
  CommonWaitingSpace* cashier = machine->GetCashierWaitingSpace();
  CommonWaitingSpace* next = machine->GetEmptyWaitingSpace();
  if (cashier && !machine->AreAllWaitingSpacesEmpty()) cashier = nullptr;  // nobody passes the line
  // Set by the first arrival in the line and never cleared there: moving up afterwards does not
  // wait to reach the new spot.
  auto arrived = std::make_shared<bool>(false);
  SpotClaim line(humanAIAgent);

  while (!cashier) {
    if (!next) co_return;  // no place at this machine: unserved
    line.Take(*next);
    const engine::Handle<CommonWaitingSpace> ahead(machine->GetNextWaitingQueueSpace(*next));
    const bool atFront = !ahead.Get();
    WalkToward(humanAIAgent, next->WaitingSpacePosition(), arrived);
    next = nullptr;
    bool moved = false;
    while (!*arrived && !moved) {
      machine = superMarketCashierMachine.Get();
      if (!machine) co_return;
      // Only the front spot asks for the cashier; the others watch just the spot ahead of them,
      // which keeps the line in order.
      if (atFront) {
        cashier = machine->GetCashierWaitingSpace();
        if (cashier) moved = true;
        else co_await engine::NextFrame{};
      } else if (ahead.Get() && ahead.Get()->IsWaiting()) {
        co_await engine::NextFrame{};
      } else {
        moved = true;
      }
    }
    while (!moved) {
      if (atFront) {
        // After the first arrival the walking loop is skipped, so a townsperson moving up to the
        // front first asks for the cashier 0.2 s later, possibly while still walking.
        co_await engine::Seconds{kCheckSeconds};
        machine = superMarketCashierMachine.Get();
        if (!machine) co_return;
        cashier = machine->GetCashierWaitingSpace();
        moved = cashier != nullptr;
      } else if (ahead.Get() && ahead.Get()->IsWaiting()) {
        co_await engine::Seconds{kCheckSeconds};
      } else {
        moved = true;
      }
    }
    line.Release();
    if (!cashier) next = ahead.Get();
  }

  SpotClaim served(humanAIAgent);
  served.Take(*cashier);
  co_await WalkTo(humanAIAgent, cashier->WaitingSpacePosition());
  SuperMarketCommercialBuidling* m = targetSupermarket.Get();
  if (!m || !served.Get()) co_return;
  co_await m->CustomerServingCoroutine(engine::Handle<CommonWaitingSpace>(served.Get()));
  // Freed before the walk out, so the next in line can come forward while this one is leaving.
  served.Release();
  machine = superMarketCashierMachine.Get();
  if (!machine) co_return;
  co_await WalkThrough(humanAIAgent, machine->CashierMachineExitTransforms());
}

// ---- entry at a random stage

engine::Routine CityAgentSuperMarketBehaviour::Snap_CityAgentBehaviour(HumanAIAgent& humanAIAgent) {
  // A stage that cannot be entered falls back from service to shopping point or waiting, and from
  // there towards none. The blocks must stay in this order, because changing stage in one lets a
  // later one pick it up. For example, with service drawn and no unused trolley, the second block
  // is skipped and the third looks for a queue spot; if there is none, the townsperson is placed
  // on the way to the building.
  auto stage = static_cast<Snap>(Random::Range(0, kSnapStageCount));
  const Market market(Utility::GetRandomItemFromList(GetCurrentActiveSuperMarketBuildings()));
  SuperMarketCommercialBuidling* m = market.Get();
  if (!m) co_return;
  if (!m->IsSuperMarketActive()) stage = Snap::None;

  engine::Handle<SuperMarketTrolly> trolly(m->GetUnusedTrolly());
  if (stage == Snap::Snap_To_Service) {
    const engine::Handle<SuperMarketCashierMachine> machine(trolly.Get() ? m->GetEmptySuperMarketCashierMachineSpace()
                                                                         : nullptr);
    if (!trolly.Get()) {
      stage = Snap::Snap_To_Waiting;
    } else if (!machine.Get()) {
      stage = Snap::Snap_To_ShoppingPoint;
    } else {
      trolly.Get()->StartOccupation(humanAIAgent);
      TrollyClaim held(humanAIAgent, market, trolly);
      // The figure is taken at once, as the walk that normally does it is skipped here.
      // GiveBackTrolly later puts one back, and the two must match.
      m->PickUpTrollyObject();
      const engine::Transform& at = machine.Get()->transform();
      humanAIAgent.Snap(at.position(), at.forward());
      co_await WaitForCashierMachineBehaviour(humanAIAgent, market, trolly);
      co_return;
    }
  }
  if (stage == Snap::Snap_To_ShoppingPoint) {
    if (!trolly.Get()) {
      stage = Snap::Snap_To_Waiting;
    } else {
      if (engine::Transform* point = m->GetSupermarketShoppingPoint())
        humanAIAgent.Snap(point->position(), point->forward());
      trolly.Get()->StartOccupation(humanAIAgent);
      TrollyClaim held(humanAIAgent, market, trolly);
      m->PickUpTrollyObject();
      co_await LoopShoppingPointsUntilEmptyCashierMachineBehvaiour(humanAIAgent, market, trolly);
      co_return;
    }
  }
  if (stage == Snap::Snap_To_Waiting) {
    if (CommonWaitingSpace* spot = m->GetEmptySuperMarketWaitingSpace()) {
      const engine::Transform& at = spot->WaitingSpacePosition();
      humanAIAgent.Snap(at.position(), at.forward());
      co_await WaitForEmptySupermarketBucketBehvaiour(humanAIAgent, market);
      co_return;
    }
    stage = Snap::None;
  }
  engine::Transform* reach = m->BuildingReachNavMeshPoint();
  if (reach) {
    const auto [position, direction] = GetRandomPositionOnPath(humanAIAgent, *reach);
    humanAIAgent.Snap(position, direction);
  }
  // Entrance goes on with a whole visit from the place just set. Any other stage left here ends
  // the visit, and the trip continues with the walk home.
  if (stage == Snap::Snap_To_Entrance) co_await CityAgentBehaviour(humanAIAgent);
}

std::pair<glm::vec3, glm::vec3> CityAgentSuperMarketBehaviour::GetRandomPositionOnPath(
    const HumanAIAgent& agent, const engine::Transform& target) {
  engine::NavMeshPath path;
  if (engine::NavMesh::CalculatePath(agent.transform().position(), target.position(), path) &&
      path.corners.size() >= 2) {
    // Starts at 1 because the corner before is read as well. A step from (0, 0, 0) to (3, 0, 4)
    // has length 5 and gives the direction (0.6, 0, 0.8).
    const int i = Random::Range(1, static_cast<int>(path.corners.size()));
    const glm::vec3 step = path.corners[static_cast<std::size_t>(i)] - path.corners[static_cast<std::size_t>(i - 1)];
    const float length = glm::length(step);
    // Two corners at the same place would mean a division by zero, so the direction is then the
    // zero vector.
    const glm::vec3 direction = length > 0.0f ? step / length : glm::vec3(0.0f);
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(path.corners[static_cast<std::size_t>(i)], hit, kPathPointRadius))
      return {hit.position, direction};
  }
  return {target.position(), target.forward()};
}

}  // namespace game
