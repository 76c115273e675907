// One tile of the drill strip: its clusters, depth label and the floor below the window.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include "game/minigames/drill/TilesData.h"

namespace game {

class Cluster;

/// On the root of the tile template. Shows one row record; reused by the pool for other rows.
class Tile : public engine::Component {
 public:
  /// The row record shown (a copy; written back through TileManager::SaveTile).
  SingleTile tile;
  /// Text of the depth label.
  engine::Handle<engine::ui::Text> heightText;
  /// The tile's clusters in their authored order.
  std::vector<engine::Handle<Cluster>> clusters;
  /// Floor that closes the window below the bottom tile.
  engine::Handle<engine::GameObject> bottomBoundary;
  /// World-space canvas of the label.
  engine::Handle<engine::ui::Canvas> canvas;
  /// Row index.
  int index = 0;

  /// Shows row `tile` as row `index`. The row needs one piece per cluster; missing pieces
  /// show intact.
  void Init(const SingleTile& tile, int index);
  /// Label text: `height` in decimal followed by "M".
  void SetHeight(int height);
  /// Records cluster `index` as broken and stores the row.
  void OnDirtBreak(int index);
  /// Records cluster `index` as collected and stores the row.
  void OnDirtCollected(int index);
  /// Hands the row record to the strip.
  void SaveState();
};

}  // namespace game
