// Building the town's walking mesh: behind the loading view, then off the main thread.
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
  // A failed build keeps the previous mesh, so walkers still have one when there was one.
  if (engine::NavMesh::IsBuildPending()) return engine::NavMesh::FinishBuild() || engine::NavMesh::IsBuilt();
  if (engine::NavMesh::IsBuilt()) return true;
  return Build();
}

bool TownNavigation::Build() { return engine::NavMesh::Build(Settings()) || engine::NavMesh::IsBuilt(); }

void TownNavigation::Invalidate() { engine::NavMesh::BuildInBackground(Settings()); }

}  // namespace game
