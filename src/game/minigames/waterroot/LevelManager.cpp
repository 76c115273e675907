// Band layout and drop refill of the water-root level.
#include "game/minigames/waterroot/LevelManager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"

#include "game/foundation/util/Random.h"
#include "game/minigames/waterroot/Water.h"

namespace game {

// Refills the drops and deals each band a fresh random stack of land pieces. Init can be repeated
// because SwapLandPieces sets every living piece of a pool either shown or hidden, leaving nothing
// over from the previous layout.
void LevelManager::Init() {
  for (const auto& handle : waterObjects)
    if (Water* water = handle.Get()) water->Init();
  SwapLandPieces(topLandPieces);
  SwapLandPieces(middleLandPieces);
  SwapLandPieces(bottomLandPieces);
}

int LevelManager::GetWaterDropCount(WaterLayer layer) const {
  switch (layer) {
    case WaterLayer::Top: return topLandPieces.waterDropCount;
    case WaterLayer::Middle: return middleLandPieces.waterDropCount;
    case WaterLayer::Bottom: return bottomLandPieces.waterDropCount;
    case WaterLayer::None: break;
  }
  return 0;
}

void LevelManager::SwapLandPieces(LandPiece& landPiece) {
  const int n = static_cast<int>(landPiece.pieces.size());
  if (n == 0) return;
  landPiece.numberOfPiecesPerLayer = std::clamp(landPiece.numberOfPiecesPerLayer, 0, n);
  // One uniform key per index; a stable sort keeps equal keys in index order.
  std::vector<float> keys(n);
  for (float& key : keys) key = Random::Value();
  std::vector<int> order(n);
  std::iota(order.begin(), order.end(), 0);
  // Sorting indices by random keys shuffles the pool without repeats: keys 0.7, 0.2, 0.5 give the
  // order 1, 2, 0, so a count of 2 shows pieces 1 and 2 and hides piece 0.
  std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[a] < keys[b]; });
  for (int k = 0; k < n; ++k) {
    engine::GameObject* piece = landPiece.pieces[order[k]].Get();
    // A dead handle still uses up its place, so it leaves a gap in the stack when it falls among
    // the shown ones.
    if (!piece) continue;
    if (k < landPiece.numberOfPiecesPerLayer) {
      piece->transform().SetPosition({0.0f, landPiece.initialYPosition + landPiece.yOffset * k, 0.0f});
      piece->SetActive(true);
    } else {
      piece->SetActive(false);
    }
  }
}

}  // namespace game
