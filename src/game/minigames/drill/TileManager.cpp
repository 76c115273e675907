// Strip start, window shifts and saving of the drill record.
#include "game/minigames/drill/TileManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include "game/foundation/managers/ObjectPool.h"
#include "game/foundation/save/PlayerPersistantData.h"
#include "game/minigames/drill/Tile.h"

namespace game {

// Keeps a fixed number of pooled tiles over a longer list of row records and moves that window as
// the machine climbs or descends. Start loads the record, measures the tile height and spawns the
// window; OnMachineMove then picks a handler that recycles the tile at one end and spawns one at
// the other. Tiles hand changed rows back through SaveTile, which only marks the record, and
// FixedUpdate writes it later. The window indices exist both here and in tilesData and must change
// together. A live registered strip is not replaced by a second one.
void TileManager::Awake() {
  // The strip of an earlier visit's scene is gone by now and reads empty.
  if (!instance.IsAlive()) instance = this;
}

void TileManager::Start() {
  // Loaded before the early return, so the record is available even when no tiles can be shown.
  LoadData();
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !tileTemplate) {
    engine::Log::Error(std::string("TileManager: ") + (pool ? "no tile template" : "no ObjectPool") +
                       "; the strip shows no tiles");
    return;
  }
  // The shared pool keeps its idle copies in the loading scene; tiles handed out live under the
  // strip and go with the drill scene, and the pool forgets them.
  pool->CreatePool(tileTemplate, tileCountForPool);
  // The height is the template's own y scale; a spawned copy carries it.
  if (engine::GameObject* probe = pool->Spawn(tileTemplate, &transform())) {
    tileHeight = probe->transform().localScale().y;
    // The probe serves only for measuring and goes straight back, so it never enters activeTiles.
    pool->Recycle(*probe);
  }
  // Copied before the loop because GenerateTile compares each row with lastTileIndex to decide
  // which tile gets the floor. A stored window of 3..7 with five tiles spawns rows 3 to 7,
  // labelled 40M to 80M.
  previousTileIndex = tilesData.previousTileIndex;
  lastTileIndex = tilesData.lastTileIndex;
  for (int i = 0; i < initTileCount; ++i) GenerateTile(previousTileIndex + i);
}

void TileManager::LoadData() {
  std::optional<TilesData> stored = PlayerPersistantData::GetTilesData<TilesData>();
  if (!stored) {
    InitializeTileData();
    return;
  }
  tilesData = std::move(*stored);
  // Mending may append rows, so the count is taken afterwards. TotalTileCount has to equal the
  // list size, as the downward shift clamps its indices with it.
  MendWindow();
  TotalTileCount = static_cast<int>(tilesData.tiles.size());
}

// Keeps the stored top row, raised to 0 if negative, and recomputes the bottom from the window
// size. A stored 3..9 over 6 rows with a window of 5 becomes 3..7, and two intact rows are
// appended to reach 8. needToSaveData is left alone, so the result is stored with the next write.
void TileManager::MendWindow() {
  const int rows = static_cast<int>(tilesData.tiles.size());
  const int window = std::max(initTileCount, 1);
  int top = std::max(tilesData.previousTileIndex, 0);
  const int bottom = top + window - 1;
  if (top == tilesData.previousTileIndex && bottom == tilesData.lastTileIndex && bottom < rows) return;
  engine::Log::Warning("TileManager: \"TileData\" window " + std::to_string(tilesData.previousTileIndex) + ".." +
                       std::to_string(tilesData.lastTileIndex) + " does not fit its " + std::to_string(rows) +
                       " rows; showing rows " + std::to_string(top) + ".." + std::to_string(bottom) +
                       " and keeping every stored row");
  while (static_cast<int>(tilesData.tiles.size()) <= bottom) tilesData.tiles.emplace_back(singleTileDirtCount);
  tilesData.previousTileIndex = top;
  tilesData.lastTileIndex = bottom;
}

void TileManager::InitializeTileData() {
  TotalTileCount = initTileCount;
  tilesData = TilesData(initTileCount, singleTileDirtCount);
  tilesData.extraClusters = 0;
  SaveData();
}

void TileManager::SaveData() {
  needToSaveData = false;
  PlayerPersistantData::SetTillsData<TilesData>(tilesData);
}

void TileManager::SaveTile(int index, const SingleTile& tile) {
  // Rows outside the list are ignored; this never grows the record.
  if (index < 0 || index >= static_cast<int>(tilesData.tiles.size())) return;
  tilesData.tiles[static_cast<std::size_t>(index)] = tile;
  needToSaveData = true;
}

void TileManager::FixedUpdate() {
  // Saved when the finger lifts, so a run of breaks costs one write.
  if (!needToSaveData || engine::Input::touchCount() < 1) return;
  // Only the first touch is looked at. Until its end is seen here the flag stays set and the
  // change waits in memory.
  if (engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended) SaveData();
}

// Returns null when the pool, the template or the row record is missing, and callers then leave
// activeTiles without that tile.
Tile* TileManager::SpawnTile(float localY, int row, int label, bool boundary) {
  ObjectPool* pool = ObjectPool::Instance();
  if (!pool || !tileTemplate || row < 0 || row >= static_cast<int>(tilesData.tiles.size())) return nullptr;
  engine::GameObject* go = pool->Spawn(tileTemplate, &transform(), glm::vec3(0, localY, 0));
  Tile* tile = go ? go->GetComponent<Tile>() : nullptr;
  if (!tile) {
    engine::Log::Error("TileManager: the tile template has no Tile");
    // Handed back to the pool, or the unusable copy would stay under the strip.
    if (go) pool->Recycle(*go);
    return nullptr;
  }
  tile->SetHeight(label);
  tile->Init(tilesData.tiles[static_cast<std::size_t>(row)], row);
  // Set in both cases, because a reused tile can bring along the floor state of its former row.
  if (engine::GameObject* floor = tile->bottomBoundary.Get()) floor->SetActive(boundary);
  return tile;
}

void TileManager::RecycleTile(Tile& tile) {
  if (ObjectPool* pool = ObjectPool::Instance()) pool->Recycle(tile.gameObject());
}

// Row 3 lands at three tile heights below the strip's origin with label 40. The floor is switched
// on only for the window's bottom row.
void TileManager::GenerateTile(int tileIndex) {
  if (Tile* tile = SpawnTile(-tileHeight * static_cast<float>(tileIndex), tileIndex, tileIndex * 10 + 10,
                             tileIndex == lastTileIndex))
    activeTiles.emplace_back(tile);
}

void TileManager::OnMachineMove(const engine::Transform& machine) {
  const float y = machine.position().y;
  if (y > playerLastYPos) {
    HandleUpwardMovement();
  } else if (y < playerLastYPos) {
    HandleDownwardMovement();
  }
  // Updated after the handlers, so they test the height of the previous move while the direction
  // comes from the new one. An unchanged height shifts nothing.
  playerLastYPos = y;
}

// With five tiles of height 10 showing rows 3..7, the bottom sits at -70 and the shift needs a
// height above -40. Row 7 is then recycled and row 2 appears at -20 with label 30. Nothing happens
// while row 0 is the top.
void TileManager::HandleUpwardMovement() {
  const int n = static_cast<int>(activeTiles.size());
  if (n == 0 || previousTileIndex <= 0) return;
  Tile* bottom = activeTiles.back().Get();
  Tile* top = activeTiles.front().Get();
  if (!bottom || !top) return;
  if (!(playerLastYPos - bottom->transform().position().y > tileHeight * static_cast<float>(n - 2))) return;
  // Taken off before recycling, so the floor does not travel with the copy to another row.
  if (engine::GameObject* floor = bottom->bottomBoundary.Get()) floor->SetActive(false);
  previousTileIndex = std::max(previousTileIndex - 1, 0);
  lastTileIndex = std::max(lastTileIndex - 1, 0);
  tilesData.previousTileIndex = previousTileIndex;
  tilesData.lastTileIndex = lastTileIndex;
  // Read before the recycle: in a one-tile window top and bottom are the same tile.
  const float topY = top->transform().position().y;
  RecycleTile(*bottom);
  activeTiles.pop_back();
  if (Tile* newBottom = activeTiles.empty() ? nullptr : activeTiles.back().Get())
    if (engine::GameObject* floor = newBottom->bottomBoundary.Get()) floor->SetActive(true);
  landHeightMark = previousTileIndex * 10 + 10;
  if (Tile* tile = SpawnTile(topY + tileHeight, previousTileIndex, landHeightMark, false))
    activeTiles.insert(activeTiles.begin(), engine::Handle<Tile>(tile));
}

// Mirror of the upward shift. With five tiles of height 10 showing rows 0..4, a height below -30
// recycles row 0 and adds row 5 at -50 with label 60.
void TileManager::HandleDownwardMovement() {
  const int n = static_cast<int>(activeTiles.size());
  if (n == 0) return;
  Tile* top = activeTiles.front().Get();
  Tile* bottom = activeTiles.back().Get();
  if (!top || !bottom) return;
  if (!(playerLastYPos - top->transform().position().y < -tileHeight * static_cast<float>(n - 2))) return;
  // The count and the list grow together on each downward shift, so row lastTileIndex + 1 exists
  // before SpawnTile checks it. If that row was already stored, it is shown with its recorded
  // pieces.
  ++TotalTileCount;
  tilesData.tiles.emplace_back(singleTileDirtCount);
  if (engine::GameObject* floor = bottom->bottomBoundary.Get()) floor->SetActive(false);
  const float bottomY = bottom->transform().position().y;
  RecycleTile(*top);
  activeTiles.erase(activeTiles.begin());
  previousTileIndex = std::min(previousTileIndex + 1, TotalTileCount - 1);
  lastTileIndex = std::min(lastTileIndex + 1, TotalTileCount - 1);
  // Mirrored into the record so that the next write stores the window as it now stands.
  tilesData.previousTileIndex = previousTileIndex;
  tilesData.lastTileIndex = lastTileIndex;
  landHeightMark = lastTileIndex * 10 + 10;
  if (Tile* tile = SpawnTile(bottomY - tileHeight, lastTileIndex, landHeightMark, true)) activeTiles.emplace_back(tile);
}

}  // namespace game
