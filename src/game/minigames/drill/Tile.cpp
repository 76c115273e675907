// Showing a row record on a tile and recording what happens to its clusters.
#include "game/minigames/drill/Tile.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include "game/foundation/managers/CameraCache.h"
#include "game/minigames/drill/Cluster.h"
#include "game/minigames/drill/TileManager.h"

namespace game {

void Tile::Init(const SingleTile& row, int rowIndex) {
  tile = row;
  index = rowIndex;
  // A record edited outside the game may hold fewer pieces than the tile has clusters; the
  // missing ones are shown and kept as intact rather than read past the end.
  if (tile.debrisStates.size() < clusters.size()) {
    engine::Log::Warning("Tile: row " + std::to_string(rowIndex) + " of \"TileData\" has " +
                         std::to_string(tile.debrisStates.size()) + " pieces for " + std::to_string(clusters.size()) +
                         " clusters; the missing ones start intact");
    tile.debrisStates.resize(clusters.size());
  }
  for (std::size_t i = 0; i < clusters.size(); ++i) {
    Cluster* cluster = clusters[i].Get();
    if (!cluster) continue;
    if (tile.isTileClear) {
      cluster->gameObject().SetActive(false);
      continue;
    }
    cluster->Init(*this, tile.debrisStates[i], static_cast<int>(i));
  }
  if (engine::ui::Canvas* c = canvas.Get()) {
    engine::Camera* camera = nullptr;
    if (CameraCache::TryFetchCamera(CameraCacheType::MINIGAME_SCENE_CAMERA, camera)) c->SetWorldCamera(camera);
  }
}

void Tile::SetHeight(int height) {
  if (engine::ui::Text* text = heightText.Get()) text->SetText(std::to_string(height) + "M");
}

void Tile::OnDirtBreak(int clusterIndex) {
  if (clusterIndex < 0 || static_cast<std::size_t>(clusterIndex) >= tile.debrisStates.size()) return;
  tile.debrisStates[static_cast<std::size_t>(clusterIndex)].isBreaked = true;
  tile.isAnyTileBreaked = true;
  SaveState();
}

void Tile::OnDirtCollected(int clusterIndex) {
  if (clusterIndex < 0 || static_cast<std::size_t>(clusterIndex) >= tile.debrisStates.size()) return;
  tile.debrisStates[static_cast<std::size_t>(clusterIndex)].isCollected = true;
  SaveState();
}

void Tile::SaveState() {
  if (TileManager* manager = TileManager::instance.Get()) manager->SaveTile(index, tile);
}

}  // namespace game
