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
  if (engine::NavMesh::IsBuilt()) return true;
  return engine::NavMesh::Build(Settings());
}

}  // namespace game
