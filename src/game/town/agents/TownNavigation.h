// The town's walking mesh, built once from the ground and streets the town template marks.
#pragma once

#include "engine/nav/NavMesh.h"

namespace game {

/// The mesh covers the town's ground and streets (NavMeshSource) minus the blocks the town
/// template marks as obstacles and the solid parts of the buildings that carry their own (the
/// supermarket's walls and shelves). It is built while the town loads and kept across scene
/// changes. When such a building changes its look (placed, or its construction ended) it is built
/// again on a worker thread from the town as it stands at the end of that frame, and the next
/// townsperson sent out takes it over, so no frame of play stalls building it.
class TownNavigation {
 public:
  /// Townspeople are about 0.5 units across; a 0.3 unit grid keeps the 120 × 120 town quick to build.
  static engine::NavBuildSettings Settings();
  /// Builds the mesh here and now from the town as it stands (behind the loading view), dropping
  /// any background build. True when a mesh exists afterwards.
  static bool Build();
  /// Makes the current mesh reflect the town: takes over a background build (waiting for it if it
  /// is still running), or builds when there is no mesh. True when a mesh exists afterwards.
  static bool EnsureBuilt();
  /// The standing solid parts changed: starts building the mesh again in the background.
  static void Invalidate();
};

}  // namespace game
