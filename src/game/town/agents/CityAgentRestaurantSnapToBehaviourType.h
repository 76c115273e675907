// The stage at which a restaurant visit entered mid-way starts.
#pragma once

namespace game {

/// Drawn uniformly over all five values when a townsperson is placed mid-visit while the town loads.
enum class CityAgentRestaurantSnapToBehaviourType {
  None = 0,
  Snap_To_Dining = 1,
  Snap_To_Waiting = 2,
  Snap_To_Exit = 3,
  Snap_To_Entrance = 4,
};

/// Number of values, for the uniform draw.
inline constexpr int kCityAgentRestaurantSnapToBehaviourTypeCount = 5;

}  // namespace game
