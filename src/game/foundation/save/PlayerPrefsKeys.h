// Keys of the saved-game records in the preference store.
#pragma once

namespace game {

/// Record keys; these texts are the save format and never change.
struct PlayerPrefsKeys {
  /// Names a member of the developer export only; nothing is stored under it.
  static constexpr const char* Currancy_Data_Key = "CurrancyPlayerData";
  static constexpr const char* Main_Player_Progress_Data_Key = "MainPlayerProgressData";
  static constexpr const char* Tutorial_Player_Data_Key = "TutorialPlayerData";
  static constexpr const char* GameStats_Player_Data_Key = "GameStatsPlayerData";
  static constexpr const char* Inventory_Data = "InventoryPlayerData";
  static constexpr const char* Pipe_Upgrade_Data = "PipeUpgradeData";
  static constexpr const char* Drill_Upgrade_Data = "DrillUpgradeData";
  static constexpr const char* Tile_Data_Key = "TileData";
  static constexpr const char* Mine_Player_Data_Key = "MinePlayerData";
  static constexpr const char* Idle_Earning_Data_Key = "IdleEarningData";
  static constexpr const char* Mission_Player_Data_Key = "MissionPlayerData";
};

}  // namespace game
