// The town's walking mesh, built once from the ground and streets the town template marks.
#pragma once

#include "engine/nav/NavMesh.h"

namespace game {

/// The mesh covers the town's ground and streets (NavMeshSource) minus the blocks the town
/// template marks as obstacles. It does not depend on which buildings stand, so it is built once,
/// when the first townsperson is sent out, and kept across scene changes.
class TownNavigation {
 public:
  /// Townspeople are about 0.5 units across; a 0.3 unit grid keeps the 120 × 120 town quick to build.
  static engine::NavBuildSettings Settings();
  /// Builds the mesh when none exists; true when one exists afterwards.
  static bool EnsureBuilt();
};

}  // namespace game
