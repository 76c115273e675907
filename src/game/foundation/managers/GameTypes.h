// Enums shared across the game's scenes and screens. Their numbers are saved and authored data.
#pragma once

namespace game {

enum class SceneType { Loading = 0, MainScene = 1, MiniGameplayScene = 2 };

enum class MiniGameType {
  NONE = 0,
  WATER_ROOT_MINI_GAME = 1,
  ELECTRICITY_DRILL_MINI_GAME = 2,
  LANDDEEDS_MINING_MINI_GAME = 3
};

/// Which loading view a transition shows.
enum class LoadingViewType { MAIN_GAME = 0, IN_GAME = 1, MINI_GAME = 2 };

/// Scene names as the scene registry knows them.
struct BuildInSceneName {
  static constexpr const char* MAIN_SCENE = "MainScene";
  static constexpr const char* MINI_GAME_SCENE = "MiniGameplayScene";
  /// The first scene, which stays loaded and active for the whole run.
  static constexpr const char* LOADING_SCENE = "LoadingScene";
};

}  // namespace game
