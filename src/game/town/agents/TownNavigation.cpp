// Building the town's walking mesh on demand.
#include "game/town/agents/TownNavigation.h"

namespace game {

engine::NavBuildSettings TownNavigation::Settings() {
  engine::NavBuildSettings settings;
  settings.agentRadius = 0.25f;
  settings.agentHeight = 1.5f;
  settings.cellSize = 0.3f;
  return settings;
}

bool TownNavigation::EnsureBuilt() {
  if (engine::NavMesh::IsBuilt() && !stale_) return true;
  stale_ = false;
  // A failed build keeps the previous mesh, so walkers still have one when there was one.
  return engine::NavMesh::Build(Settings()) || engine::NavMesh::IsBuilt();
}

}  // namespace game
