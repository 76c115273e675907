// The supermarket visit: queue or take a trolley, browse, wait for a cashier, pay, give the trolley back.
#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include "game/town/agents/BaseCityAgentBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

class CommonWaitingSpace;
class HumanAIAgent;
class SuperMarketCashierMachine;
class SuperMarketCommercialBuidling;
class SuperMarketTrolly;

/// The stage a mid-visit entry starts at.
enum class CityAgentSupermarketSnapToBehaviourType {
  None = 0,
  Snap_To_Service = 1,
  Snap_To_Waiting = 2,
  Snap_To_ShoppingPoint = 3,
  Snap_To_Exit = 4,
  Snap_To_Entrance = 5,
};

/// One asset shared by every townsperson; each visit's state lives in its routines, which run on
/// the townsperson. A visit holds at most one queue, line or cashier spot and at most one trolley
/// at a time, each taken in the frame it was found. When a visit is cut short (its townsperson is
/// switched off) the spot, the trolley (with its figure) and the machine waiter entry it held are
/// given back, so the supermarket never keeps places for someone who left.
/// Data: "$type": "CityAgentSuperMarketBehaviour", "agentPatienceTimeInWaitingQueue" (seconds, default 5).
class CityAgentSuperMarketBehaviour : public BaseCityAgentBehaviour {
 public:
  /// Number of CityAgentSupermarketSnapToBehaviourType values; the mid-visit stage is drawn below it.
  static constexpr int kSnapStageCount = 6;
  /// Pause at each point while strolling, seconds.
  static constexpr float kStrollPauseSeconds = 0.5f;
  /// Registers the "$type" with the behaviour registry (call once at start-up).
  static void RegisterType();

  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  /// Some installed supermarket exists in the loaded town.
  bool CanActivateThisAgentBehaviour() const override;
  /// The whole visit: a random installed supermarket, walk there, give up at the door when it
  /// cannot serve, queue when nobody may be passed or no trolley is free, else shop.
  engine::Routine CityAgentBehaviour(HumanAIAgent& humanAIAgent) override;
  /// Places the townsperson at a random stage of a visit and carries on from there.
  engine::Routine Snap_CityAgentBehaviour(HumanAIAgent& humanAIAgent) override;

  /// Every installed supermarket of the loaded town, once, in slot order (inactive ones too).
  static std::vector<SuperMarketCommercialBuidling*> GetCurrentActiveSuperMarketBuildings();

  /// The entrance queue with patience; a full queue ends the visit at the door.
  engine::Routine WaitForEmptySupermarketBucketBehvaiour(
      HumanAIAgent& humanAIAgent, engine::Handle<SuperMarketCommercialBuidling> targetSuperMarket);
  /// From taking the trolley to the end of the visit.
  static engine::Routine SuperMarketShoppingBehaviour(HumanAIAgent& humanAIAgent,
                                                      engine::Handle<SuperMarketCommercialBuidling> targetSupermarket,
                                                      engine::Handle<SuperMarketTrolly> superMarketTrolly);
  /// Walks the entry points in order.
  static engine::Routine EnterSuperMarket(HumanAIAgent& humanAIAgent,
                                          engine::Handle<SuperMarketCommercialBuidling> targetSupermarket);
  /// Walks the exit points in order.
  static engine::Routine ExitSuperMarket(HumanAIAgent& humanAIAgent,
                                         engine::Handle<SuperMarketCommercialBuidling> targetSupermarket);
  /// What the pick-up walk does at its middle: take the trolley's figure, or give the trolley back.
  using BucketAction = void (*)(SuperMarketCommercialBuidling& supermarket, SuperMarketTrolly* superMarketTrolly);
  /// Hides a trolley figure.
  static void PickUpTrolly(SuperMarketCommercialBuidling& supermarket, SuperMarketTrolly* superMarketTrolly);
  /// Shows a trolley figure again and frees the trolley.
  static void GiveBackTrolly(SuperMarketCommercialBuidling& supermarket, SuperMarketTrolly* superMarketTrolly);
  /// Pick-up points 0 and 1, 0.2 s, the action (when given), 0.2 s, point 2; missing points are skipped.
  static engine::Routine EmptyBucketActionBehaviour(HumanAIAgent& humanAIAgent,
                                                    engine::Handle<SuperMarketCommercialBuidling> targetSupermarket,
                                                    engine::Handle<SuperMarketTrolly> superMarketTrolly,
                                                    BucketAction bucketToCall);
  /// Waits for a machine, then pays and leaves.
  static engine::Routine LoopShoppingPointsUntilEmptyCashierMachineBehvaiour(
      HumanAIAgent& humanAIAgent, engine::Handle<SuperMarketCommercialBuidling> targetSupermarket,
      engine::Handle<SuperMarketTrolly> superMarketTrolly);
  /// Joins the first-come waiter list and strolls until, first in the list, a machine can take the
  /// shopper; checks every 0.2 s without limit.
  static engine::Routine WaitForEmptyCashierMachine(HumanAIAgent& humanAIAgent,
                                                    engine::Handle<SuperMarketCommercialBuidling> targetSupermarket,
                                                    engine::Handle<SuperMarketTrolly> superMarketTrolly);
  /// Walks to random shopping points, pausing `waitBetweenTwoPoints` seconds at each, until stopped.
  static engine::Routine GoToRandomSupermarketPoint_Loop(
      HumanAIAgent& humanAIAgent, engine::Handle<SuperMarketCommercialBuidling> targetSupermarket,
      float waitBetweenTwoPoints);
  /// Asks for a machine again, is served there when it can be, gives the trolley back, walks out.
  static engine::Routine WaitForCashierMachineBehaviour(HumanAIAgent& humanAIAgent,
                                                        engine::Handle<SuperMarketCommercialBuidling> targetSupermarket,
                                                        engine::Handle<SuperMarketTrolly> superMarketTrolly);
  /// The part at one machine: its line or a free cashier spot (never passing the line), the
  /// serving, then the machine's exit walk. Ends unserved when the machine offers no place.
  static engine::Routine WaitForCashierMachineBehaviour(
      HumanAIAgent& humanAIAgent, engine::Handle<SuperMarketCommercialBuidling> targetSupermarket,
      engine::Handle<SuperMarketTrolly> superMarketTrolly,
      engine::Handle<SuperMarketCashierMachine> superMarketCashierMachine);
  /// A random point on the townsperson's way to `target` and the way's direction there; the
  /// target's own position and forward when there is no path of two corners or more.
  static std::pair<glm::vec3, glm::vec3> GetRandomPositionOnPath(const HumanAIAgent& agent,
                                                                 const engine::Transform& target);

  /// Seconds a townsperson stays in the entrance queue before giving up; the machine lines have no patience.
  float agentPatienceTimeInWaitingQueue = 5.0f;
};

}  // namespace game
