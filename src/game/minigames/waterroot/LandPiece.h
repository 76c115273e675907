// One soil band's pool of authored land pieces and how a few of them are stacked per run.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

/// Plain record set in the level; `LevelManager::SwapLandPieces` lays it out at every run start.
struct LandPiece {
  /// How many pieces of the pool are shown; stored back limited to 0 .. pool size.
  int numberOfPiecesPerLayer = 0;
  /// World y of the first laid-out piece.
  float initialYPosition = 0.0f;
  /// World y step from one laid-out piece to the next (negative stacks downwards).
  float yOffset = 0.0f;
  /// The count every drop of this band gives; it also keys the hose's refill gain.
  int waterDropCount = 0;
  /// The band's pool of scene objects.
  std::vector<engine::Handle<engine::GameObject>> pieces;
};

}  // namespace game
