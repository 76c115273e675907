// The small gameplay state record a level-based run keeps, and its state kinds.
#pragma once

namespace game {

/// Where a run stands. The numbers are what tutorial data compares against.
enum class GameplayStateType { NONE = 0, PLAYING_LEVEL = 1, LEVEL_OVER = 2 };

/// Held by GameplayManager; not saved. Clicks on gameplay buttons count only while the state is
/// PLAYING_LEVEL, and a tutorial step waits for LEVEL_OVER.
struct GameplayStateData {
  GameplayStateType gameplayStateType = GameplayStateType::NONE;
  /// Whatever numbering a level-based game gives its levels; 0 until one sets it.
  int currentLevelNumber = 0;
  /// Seconds the current level has run, as the game counts them.
  int levelRunTime = 0;

  /// Back to NONE with no run time; the level number is kept.
  void InitGameplayStateData() { ResetGameplayStateData(); }
  /// Same as InitGameplayStateData.
  void ResetGameplayStateData() {
    gameplayStateType = GameplayStateType::NONE;
    levelRunTime = 0;
  }
  /// A run has begun: PLAYING_LEVEL.
  void OnGamePlayStart() { gameplayStateType = GameplayStateType::PLAYING_LEVEL; }
};

}  // namespace game
