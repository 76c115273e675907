// The play state of one water-root run.
#pragma once

namespace game {

/// Numbers are fixed: append, never renumber.
enum class RootMiniGamePlayStateType { None = 0, Playing = 1 };

/// Made anew at every run start.
struct RootMiniGamePlayState {
  /// None from the start of a run until it begins playing 0.2 s later, then Playing until it ends.
  RootMiniGamePlayStateType rootMiniGamePlayState = RootMiniGamePlayStateType::None;
  /// Kept for the record's shape; nothing in the game updates it.
  int collectedWaterCount = 0;
};

}  // namespace game
