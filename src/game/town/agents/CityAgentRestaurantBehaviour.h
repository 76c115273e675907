// The restaurant visit: walk there, queue or sit, be served, leave through the exit points.
#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "game/town/agents/BaseCityAgentBehaviour.h"

namespace engine {
class Transform;
}

namespace game {

class CommonWaitingSpace;
class RestaurantCommercialBuilding;
class RestaurantServingTable;

/// A newcomer never passes people already queueing, even when a seat is free. In the queue a
/// townsperson holds exactly one spot, moves up spot by spot, and leaves through the exit points
/// when its patience (counted from joining, never reset) runs out. Data: "$type":
/// "CityAgentRestaurantBehaviour", "agentPatienceTimeInWaitingQueue" (optional, seconds, default 5).
class CityAgentRestaurantBehaviour : public BaseCityAgentBehaviour {
 public:
  /// Seconds between the checks of a townsperson standing in the queue.
  static constexpr float kQueueCheckSeconds = 0.2f;
  /// Seconds of sitting down and getting up.
  static constexpr float kSitSeconds = 0.2f;
  /// How far from a path corner a mesh point may be for a mid-visit placement.
  static constexpr float kPathPointSearchRadius = 1.0f;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx) override;

  /// Some installed restaurant stands in the town.
  bool CanActivateThisAgentBehaviour() const override;
  engine::Routine CityAgentBehaviour(HumanAIAgent& humanAIAgent) override;
  engine::Routine Snap_CityAgentBehaviour(HumanAIAgent& humanAIAgent) override;

  /// The installed restaurants of the loaded town in slot order, each once (servers and seats not asked).
  std::vector<RestaurantCommercialBuilding*> GetCurrentActiveRestaurantBuildings() const;
  /// The queue; ends without the exit walk when no spot can be had.
  engine::Routine WaitForServingSpotBehvaiour(HumanAIAgent& humanAIAgent,
                                              RestaurantCommercialBuilding& targetRestaurant);
  /// Seat, service and leaving, at a table that has a free seat.
  engine::Routine ServingSpotFoundBehvaiour(HumanAIAgent& humanAIAgent, RestaurantCommercialBuilding& targetRestaurant,
                                            RestaurantServingTable& restaurantServingTable);
  /// Walks through the restaurant's exit points in order.
  engine::Routine ExitRestaurant(HumanAIAgent& humanAIAgent, RestaurantCommercialBuilding& targetRestaurant);
  /// A point on the mesh along the way from the townsperson to `target`, with the direction of
  /// travel there; the target's position and forward when no such point is found.
  static std::pair<glm::vec3, glm::vec3> GetRandomPositionOnPath(HumanAIAgent& agent, const engine::Transform& target);

  /// Seconds a townsperson stays in the queue before it gives up.
  float agentPatienceTimeInWaitingQueue = 5.0f;
};

}  // namespace game
