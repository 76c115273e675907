// The town's walking mesh, built once from the ground and streets the town template marks.
#pragma once

#include "engine/nav/NavMesh.h"

namespace game {

/// The mesh covers the town's ground and streets (NavMeshSource) minus the blocks the town
/// template marks as obstacles and the solid parts of the buildings that carry their own (the
/// supermarket's walls and shelves). It is built when the first townsperson is sent out, kept
/// across scene changes, and built again before the next one goes out after such a building
/// changed its look (placed, or its construction ended).
class TownNavigation {
 public:
  /// Townspeople are about 0.5 units across; a 0.3 unit grid keeps the 120 × 120 town quick to build.
  static engine::NavBuildSettings Settings();
  /// Builds the mesh when none exists; true when one exists afterwards.
  static bool EnsureBuilt();
  /// The standing solid parts changed: the next EnsureBuilt builds the mesh again.
  static void Invalidate() { stale_ = true; }

 private:
  static inline bool stale_ = false;
};

}  // namespace game
