// The water-root level: three soil bands of randomly chosen land pieces and the drops inside them.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

#include "game/foundation/managers/Manager.h"
#include "game/minigames/waterroot/LandPiece.h"
#include "game/minigames/waterroot/WaterLayer.h"

namespace game {

class Water;

/// Lives in the hose game's content. It lays the level out when it is created and again at
/// every run start. It never reports the end of its loading, so its loader must be `Auto`.
class LevelManager : public SerializedManager<LevelManager> {
 public:
  LandPiece topLandPieces;
  LandPiece middleLandPieces;
  LandPiece bottomLandPieces;
  /// Every drop of the level, refilled in this order by `Init`.
  std::vector<engine::Handle<Water>> waterObjects;

  /// Refills every drop, then lays out the top, middle and bottom bands.
  void Init();
  /// `waterDropCount` of the band's record; 0 for None.
  int GetWaterDropCount(WaterLayer layer) const;
  /// Shows `numberOfPiecesPerLayer` random pieces of the pool stacked from `initialYPosition` in
  /// steps of `yOffset` and hides the rest. The count is stored back limited to 0 .. pool size.
  /// An empty pool is left alone.
  void SwapLandPieces(LandPiece& landPiece);
  /// Lays out one band (authoring buttons).
  void SwapTopLand() { SwapLandPieces(topLandPieces); }
  void SwapMiddleLand() { SwapLandPieces(middleLandPieces); }
  void SwapBottomLand() { SwapLandPieces(bottomLandPieces); }

 protected:
  void OnManagerAwake() override { Init(); }
};

}  // namespace game
