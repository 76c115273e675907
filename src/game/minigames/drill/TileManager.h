// The drill game's endless strip: a window of pooled tiles that follows the machine up and down.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include "game/minigames/drill/TilesData.h"

namespace game {

class ObjectPool;
class Tile;

/// One per drill scene, expected at the world origin without rotation or scale. Starts from the
/// saved "TileData" record (or a fresh one, stored at once) and keeps `initTileCount` tiles
/// for consecutive rows, top first, each one `tileHeight` below the previous. Needs the shared
/// ObjectPool when it starts.
class TileManager : public engine::Component {
 public:
  /// The registered strip; reads empty once its scene is gone.
  static inline engine::Handle<TileManager> instance;

  /// Template the pool copies; its root carries a Tile and its y scale is the tile height.
  std::shared_ptr<const engine::Template> tileTemplate;
  /// Number of row records.
  int TotalTileCount = 0;
  /// Tiles in the window. Default 5.
  int initTileCount = 5;
  /// Tiles made in advance in the pool. Default 6.
  int tileCountForPool = 6;
  /// Clusters per tile: the pieces of each new row (equals the template's cluster count).
  int singleTileDirtCount = 0;
  /// World height of a tile, read from the template when the strip starts.
  float tileHeight = 1.0f;
  /// Depth label of the last tile added by a shift.
  int landHeightMark = 0;
  /// Machine height seen at the previous move; 0 at start.
  float playerLastYPos = 0.0f;
  int previousTileIndex = 0;
  int lastTileIndex = 0;
  /// The window's tiles, top first.
  std::vector<engine::Handle<Tile>> activeTiles;
  /// The record, owned here.
  TilesData tilesData;
  /// The record changed since it was last stored.
  bool needToSaveData = false;

  /// Stores the whole record under "TileData" now.
  void SaveData();
  /// Puts a row record at its index and marks the record changed.
  void SaveTile(int index, const SingleTile& tile);
  /// Follows the machine: shifts at most one tile per move.
  void OnMachineMove(const engine::Transform& machine);
  /// Reads the stored record, or makes and stores a fresh one.
  void LoadData();
  /// A fresh record of `initTileCount` rows, stored at once.
  void InitializeTileData();
  /// Spawns the tile of row `tileIndex` at its place and appends it to the window.
  void GenerateTile(int tileIndex);
  void HandleUpwardMovement();
  void HandleDownwardMovement();

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  Tile* SpawnTile(float localY, int row, int label, bool boundary);
  void RecycleTile(Tile& tile);
  /// Mends a record whose window does not fit its rows (hand-edited or from another layout).
  void MendWindow();
};

}  // namespace game
