// What an upgrade perk changes; the numbers are fixed (sprite mappings and data name them).
#pragma once

namespace game {

enum class BuildingUpgradePerkType {
  None = 0,
  Income_Increase = 1,
  Waiting_Queue_Length_Increase = 2,
  Seats_Capacity_Increase = 3,
  Service_Speed_Increase = 4,
  Server_Count_Increase = 5,
  Inventory_Capacity_Increase = 6,
  Inventory_Reward_Increase = 7,
  Inventory_Usage = 8,
};

}  // namespace game
