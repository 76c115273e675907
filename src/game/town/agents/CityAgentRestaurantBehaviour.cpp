// The restaurant visit routines.
#include "game/town/agents/CityAgentRestaurantBehaviour.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <glm/glm.hpp>

#include "engine/assets/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include "game/foundation/util/Random.h"
#include "game/foundation/util/Utility.h"
#include "game/town/agents/CityAgentRestaurantSnapToBehaviourType.h"
#include "game/town/agents/HumanAIAgent.h"
#include "game/town/buildings/BuildingSlot.h"
#include "game/town/buildings/CommonWaitingSpace.h"
#include "game/town/buildings/RestaurantCommercialBuilding.h"
#include "game/town/model/Tovren.h"

namespace game {
namespace {

using engine::Handle;
using engine::Routine;

/// Runs `release` when the visit's routine ends, also when the visit is cut short (the townsperson
/// switched off or gone): what the visit holds then goes back to the restaurant.
template <class F>
class OnVisitEnd {
 public:
  explicit OnVisitEnd(F release) : release_(std::move(release)) {}
  // A copy would run the release a second time.
  OnVisitEnd(const OnVisitEnd&) = delete;
  OnVisitEnd& operator=(const OnVisitEnd&) = delete;
  // A routine's locals are destroyed when it returns and also when it is destroyed while
  // suspended, so both ways out pass here. The release must therefore test that what it touches
  // still exists.
  ~OnVisitEnd() { release_(); }

 private:
  F release_;
};

/// The restaurant's reach point, or its own transform when it has none.
const engine::Transform& ReachPointOf(const RestaurantCommercialBuilding& restaurant) {
  const engine::Transform* reach = restaurant.BuildingReachNavMeshPoint();
  return reach ? *reach : restaurant.transform();
}

}  // namespace

void CityAgentRestaurantBehaviour::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("restaurant visit object", j.type_name());
    return;
  }
  engine::ReadOptional(j, "agentPatienceTimeInWaitingQueue", agentPatienceTimeInWaitingQueue, ctx);
}

std::vector<RestaurantCommercialBuilding*> CityAgentRestaurantBehaviour::GetCurrentActiveRestaurantBuildings() const {
  std::vector<RestaurantCommercialBuilding*> found;
  Tovren* town = CurrentLoadedTovren();
  if (!town) return found;
  for (const auto& handle : town->CityBuildingSlots()) {
    BuildingSlot* slot = handle.Get();
    if (!slot) continue;
    auto* restaurant = dynamic_cast<RestaurantCommercialBuilding*>(slot->CityBuilding());
    // A restaurant found through two slots is listed once, so it gets no double chance in the
    // draw.
    if (!restaurant || std::find(found.begin(), found.end(), restaurant) != found.end()) continue;
    // An installed restaurant is listed even when it is not active; the visit tests that itself.
    if (slot->IsInstalled()) found.push_back(restaurant);
  }
  return found;
}

bool CityAgentRestaurantBehaviour::CanActivateThisAgentBehaviour() const {
  return !GetCurrentActiveRestaurantBuildings().empty();
}

// Walks to a random restaurant, then queues or goes straight to a table. The stages hand over by
// awaiting one another: the queue leads to a table or, when patience runs out, to the exits, and
// the table stage leads to the exits as well. An early co_return ends the visit where the figure
// stands.
Routine CityAgentRestaurantBehaviour::CityAgentBehaviour(HumanAIAgent& agent) {
  const auto candidates = GetCurrentActiveRestaurantBuildings();
  if (candidates.empty()) co_return;
  Handle<RestaurantCommercialBuilding> restaurant(Utility::GetRandomItemFromList(candidates));
  co_await WalkTo(agent, ReachPointOf(*restaurant));
  // The walk takes many frames, in which the restaurant can vanish or stop being active, so both
  // are tested on arrival.
  if (!restaurant || !restaurant->IsRestaurantActive()) co_return;
  RestaurantServingTable* table = restaurant->GetRestaurantServingTable();
  // A free table alone is not enough: while anyone is queuing, a newcomer joins the queue instead
  // of passing them.
  if (restaurant->IsAnyRestaurantWaitingSpaceOccupied() || !table)
    co_await WaitForServingSpotBehvaiour(agent, *restaurant);
  else co_await ServingSpotFoundBehvaiour(agent, *restaurant, *table);
}

// Moves the townsperson from spot to spot toward the front until a table is found or patience runs
// out. Each pass of the outer loop claims `spot` and walks to it; the inner loops then decide to
// sit, move up or leave. `ahead` is the next spot toward the front, null at the front itself.
// After each wait in the loops the restaurant handle is tested before a spot is touched again.
Routine CityAgentRestaurantBehaviour::WaitForServingSpotBehvaiour(HumanAIAgent& agent,
                                                                  RestaurantCommercialBuilding& targetRestaurant) {
  // Spots and tables are children of the restaurant: while its handle resolves, they exist.
  Handle<RestaurantCommercialBuilding> restaurant(&targetRestaurant);
  CommonWaitingSpace* spot = targetRestaurant.GetEmptyRestaurantWaitingSpace();
  // With no empty spot the visit ends here, without the walk to the exits.
  if (!spot) co_return;
  // Spots are children of the restaurant, so `spot` is valid while `restaurant` resolves.
  const Handle<engine::GameObject> who(&agent.gameObject());
  // `spot` is captured by reference because it changes as the townsperson moves up. The owner test
  // keeps this from freeing a spot that was given up and has since been taken by someone else. The
  // guard must stay declared after the locals it refers to, so that it runs before they are
  // destroyed.
  OnVisitEnd giveSpotBack([&restaurant, &spot, who] {
    if (restaurant && spot && who.Get() && spot->WaitingObject() == who.Get()) spot->StopWaiting();
  });
  float waitingTime = 0;
  RestaurantServingTable* table = nullptr;
  const float patience = agentPatienceTimeInWaitingQueue;
  // Counts `passedTime` against the patience; on running out, gives the spot up.
  auto patienceRanOut = [&waitingTime, &spot, patience](float passedTime) {
    // The total is not reset on moving up, so it covers the whole stay in the queue. With a
    // patience of 10, 9.5 waited plus 0.5 reaches the limit and gives up the spot.
    waitingTime += passedTime;
    if (waitingTime < patience) return false;
    spot->StopWaiting();
    return true;
  };

  bool leave = false;
  while (!leave) {
    // Take a place: a seat when the front found a table, else the spot held now.
    if (table) {
      co_await ServingSpotFoundBehvaiour(agent, *restaurant, *table);
      co_return;
    }
    // Claimed before the walk, so the spot already counts as taken while the townsperson is on the
    // way.
    spot->StartWaiting(&agent.gameObject());
    CommonWaitingSpace* ahead = restaurant->GetNextWaitingQueueSpace(*spot);
    // GoTo with its own flag is used instead of WalkTo, because the loop below must be able to
    // break off the walk when a table or the spot ahead comes free or patience ends.
    auto arrived = std::make_shared<bool>(false);
    const engine::Transform& standPoint = spot->WaitingSpacePosition();
    agent.GoTo(standPoint.position(), standPoint.forward(), [arrived] { *arrived = true; });

    bool moved = false;
    while (!*arrived && !moved && !leave) {
      // A pass that stays in this loop waits one frame, so adding the frame time once per pass
      // counts the walking time.
      if (patienceRanOut(engine::Time::deltaTime())) {
        leave = true;
      } else if (!ahead) {
        // Only the townsperson at the front asks for a table, which keeps the seating in queue
        // order.
        table = restaurant->GetRestaurantServingTable();
        if (table) {
          spot->StopWaiting();
          moved = true;
        } else {
          co_await engine::NextFrame{};
          if (!restaurant) co_return;
        }
      } else if (ahead->IsWaiting()) {
        co_await engine::NextFrame{};
        if (!restaurant) co_return;
      } else {
        // Giving up the old spot lets the one behind move up. No wait lies between here and
        // StartWaiting in the next pass, so no other routine can slip into the spot ahead.
        spot->StopWaiting();
        spot = ahead;
        moved = true;
      }
    }
    // `leave` ends the outer loop; `moved` starts a new pass, which goes to the table found or
    // claims the next spot.
    if (leave || moved) continue;

    if (!ahead) {
      // Standing at the front: look for a seat every check.
      for (;;) {
        // The coming interval is counted before it is waited, so a townsperson whose patience
        // would end during it leaves at once.
        if (patienceRanOut(kQueueCheckSeconds)) {
          leave = true;
          break;
        }
        co_await engine::Seconds{kQueueCheckSeconds};
        if (!restaurant) co_return;
        table = restaurant->GetRestaurantServingTable();
        if (table) {
          // The queue spot is freed here, and the next pass of the outer loop leads to the table.
          spot->StopWaiting();
          break;
        }
      }
    } else {
      // Standing behind someone: move up once the spot ahead is free.
      while (ahead->IsWaiting()) {
        if (patienceRanOut(kQueueCheckSeconds)) {
          leave = true;
          break;
        }
        co_await engine::Seconds{kQueueCheckSeconds};
        if (!restaurant) co_return;
      }
      // When patience ran out the spot has already been given up, so it is released here only for
      // moving up.
      if (!leave) {
        spot->StopWaiting();
        spot = ahead;
      }
    }
  }
  co_await ExitRestaurant(agent, *restaurant);
}

// Claims a seat, walks to it, waits for the chef, is served and leaves by the exits. The seat is
// occupied first and served later, and both states are undone on getting up, or by the guard when
// the visit is cut short. Seat and restaurant can vanish during each wait, so their handles are
// tested before they are used again.
Routine CityAgentRestaurantBehaviour::ServingSpotFoundBehvaiour(HumanAIAgent& agent,
                                                                RestaurantCommercialBuilding& targetRestaurant,
                                                                RestaurantServingTable& restaurantServingTable) {
  Handle<RestaurantCommercialBuilding> restaurant(&targetRestaurant);
  Handle<RestaurantTableServingSpace> seat(restaurantServingTable.GetEmptyServableSpace());
  // A table without an empty seat ends the visit here, before anything is claimed.
  if (!seat) co_return;
  // Occupied before the walk, so the seat is marked as taken while the customer is still on the
  // way.
  seat->StartOccupation(&agent);
  const Handle<HumanAIAgent> customer(&agent);
  // The seat is released only while it still holds this customer, so somebody who has taken it
  // since keeps it.
  OnVisitEnd giveSeatBack([&restaurant, &seat, customer] {
    RestaurantTableServingSpace* held = seat.Get();
    if (!held || !customer.Get() || held->ServingObject() != customer.Get()) return;
    held->StopServing();
    held->StopOccupation();
    if (restaurant) restaurant->UpdateTableCountText();
  });
  targetRestaurant.UpdateTableCountText();
  co_await WalkTo(agent, seat->ServingSpacePosition());
  if (!restaurant || !seat) co_return;

  // Sit down: slide from the seat point by the seat offset, turned into world axes (no scale).
  const engine::Transform& seatPoint = seat->ServingSpacePosition();
  const glm::vec3 seatPosition = seatPoint.position();
  // With an offset of (0, 0, 0.5) and a seat point whose local z axis points along world x, the
  // figure slides by (0.5, 0, 0).
  const glm::vec3 sitPosition = seatPosition + seatPoint.TransformDirection(restaurant->RestaurantSeatOffset());
  // The walking agent also moves the figure, so it is switched off for the slide and the meal;
  // left on, it would compete with the tween for the position.
  if (engine::NavMeshAgent* walker = agent.NavigationAgent()) walker->SetEnabled(false);
  engine::Tweens::Move(agent.transform(), sitPosition, kSitSeconds);
  agent.SetIdleAnimation();
  // Waits as long as the slide takes, so the sitting pose starts with the figure in place.
  co_await engine::Seconds{kSitSeconds};
  agent.SetSitAnimation();

  while (restaurant && seat && !restaurant->CanChefServe(*seat)) co_await engine::NextFrame{};
  if (!restaurant || !seat) co_return;
  seat->StartServing();
  co_await restaurant->CustomerServingCoroutine(*seat);
  if (!restaurant || !seat) co_return;

  // Get up.
  seat->StopServing();
  // The seat is freed before the figure slides away, so it can be claimed by someone else from
  // this moment on.
  seat->StopOccupation();
  restaurant->UpdateTableCountText();
  // Sliding back puts the figure where its walk to the seat ended, before the walking agent takes
  // over again.
  engine::Tweens::Move(agent.transform(), seatPosition, kSitSeconds);
  co_await engine::Seconds{kSitSeconds};
  // Must come before the exit walk: with the agent disabled, the base GoTo sets no destination and
  // the arrival watch counts the walk as ended at once.
  if (engine::NavMeshAgent* walker = agent.NavigationAgent()) walker->SetEnabled(true);
  if (!restaurant) co_return;
  co_await ExitRestaurant(agent, *restaurant);
}

// Walks through the exit points in their order, skipping those that no longer resolve. The handle
// and the list are read anew for each point, since the restaurant can vanish during a walk.
Routine CityAgentRestaurantBehaviour::ExitRestaurant(HumanAIAgent& agent,
                                                     RestaurantCommercialBuilding& targetRestaurant) {
  Handle<RestaurantCommercialBuilding> restaurant(&targetRestaurant);
  for (std::size_t i = 0; restaurant && i < restaurant->RestaurantExitPoints().size(); ++i) {
    const engine::Transform* exit = restaurant->RestaurantExitPoints()[i].Get();
    if (!exit) continue;
    co_await WalkTo(agent, *exit);
  }
}

// Places the townsperson at a randomly drawn stage and goes on from there. Dining without a table
// falls back to waiting, and waiting without an empty spot falls back to a point on the way.
Routine CityAgentRestaurantBehaviour::Snap_CityAgentBehaviour(HumanAIAgent& agent) {
  auto stage = static_cast<CityAgentRestaurantSnapToBehaviourType>(
      Random::Range(0, kCityAgentRestaurantSnapToBehaviourTypeCount));
  const auto candidates = GetCurrentActiveRestaurantBuildings();
  if (candidates.empty()) co_return;
  Handle<RestaurantCommercialBuilding> restaurant(Utility::GetRandomItemFromList(candidates));
  // An inactive restaurant offers neither a table nor a queue, so the figure is only placed on the
  // way to it.
  if (!restaurant->IsRestaurantActive()) stage = CityAgentRestaurantSnapToBehaviourType::None;

  if (stage == CityAgentRestaurantSnapToBehaviourType::Snap_To_Entrance) {
    const auto [position, direction] = GetRandomPositionOnPath(agent, ReachPointOf(*restaurant));
    agent.Snap(position, direction);
    // The full visit draws its own restaurant, so with several to choose from the figure may walk
    // to another one than it was placed for.
    co_await CityAgentBehaviour(agent);
    co_return;
  }
  if (stage == CityAgentRestaurantSnapToBehaviourType::Snap_To_Dining) {
    if (RestaurantServingTable* table = restaurant->GetRestaurantServingTable()) {
      agent.Snap(table->transform().position(), table->transform().forward());
      co_await ServingSpotFoundBehvaiour(agent, *restaurant, *table);
      co_return;
    }
    stage = CityAgentRestaurantSnapToBehaviourType::Snap_To_Waiting;
  }
  if (stage == CityAgentRestaurantSnapToBehaviourType::Snap_To_Waiting) {
    // This spot only tells where to place the figure; the waiting routine asks for an empty spot
    // itself and claims that one.
    if (CommonWaitingSpace* spot = restaurant->GetEmptyRestaurantWaitingSpace()) {
      const engine::Transform& standPoint = spot->WaitingSpacePosition();
      agent.Snap(standPoint.position(), standPoint.forward());
      co_await WaitForServingSpotBehvaiour(agent, *restaurant);
      co_return;
    }
  }
  // None and Snap_To_Exit (and the fallbacks): somewhere on the way; the trip walks home from there.
  const auto [position, direction] = GetRandomPositionOnPath(agent, ReachPointOf(*restaurant));
  agent.Snap(position, direction);
}

// Picks a random corner of the path from the townsperson to the target, with the direction of the
// leg that leads to it. Without a path of at least two corners, or with no mesh point near the
// corner, it gives the target's own position and forward.
std::pair<glm::vec3, glm::vec3> CityAgentRestaurantBehaviour::GetRandomPositionOnPath(HumanAIAgent& agent,
                                                                                      const engine::Transform& target) {
  engine::NavMeshPath path;
  const bool found = engine::NavMesh::CalculatePath(agent.transform().position(), target.position(), path);
  if (found && path.corners.size() >= 2) {
    // The index names the end of a leg, so it starts at 1. With 4 corners the draw gives 1, 2 or
    // 3, for the legs 0 to 1, 1 to 2 or 2 to 3.
    const int i = Random::Range(1, static_cast<int>(path.corners.size()));
    const glm::vec3 from = path.corners[static_cast<std::size_t>(i - 1)];
    const glm::vec3 to = path.corners[static_cast<std::size_t>(i)];
    const glm::vec3 step = to - from;
    // Two equal corners give a step of length zero, which cannot be normalized.
    const glm::vec3 direction = glm::dot(step, step) > 0 ? glm::normalize(step) : glm::vec3(0.0f);
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(to, hit, kPathPointSearchRadius) && hit.hit) return {hit.position, direction};
  }
  return {target.position(), target.forward()};
}

}  // namespace game
