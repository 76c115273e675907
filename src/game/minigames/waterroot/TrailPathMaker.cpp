// Path recording of the hose head.
#include "game/minigames/waterroot/TrailPathMaker.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"

namespace game {

// Samples the component's world position on each update while tracing is on and appends it once it
// lies far enough from the last point. Automatic and manual additions share one append method,
// which also raises the static event. Starting again clears the points without notifying
// listeners.
void TrailPathMaker::StartTracingPath() {
  canTracePath = true;
  trailPath.clear();
}

void TrailPathMaker::AddTrailPathPoint(glm::vec3 point) {
  trailPath.push_back(point);
  RaiseOnTrailPointAdded(point);
}

void TrailPathMaker::RaiseOnTrailPointAdded(glm::vec3 point) {
  if (onTrailPointAdded.HasListeners()) onTrailPointAdded.Raise(point);
}

void TrailPathMaker::Update() {
  if (!canTracePath) return;
  const glm::vec3 position = transform().position();
  if (trailPath.empty()) {
    AddTrailPathPoint(position);
    return;
  }
  const glm::vec3 d = position - trailPath.back();
  // Comparing squares avoids a square root. Distance is measured from the last recorded point, so
  // slow movement adds up over frames until it reaches the minimum.
  if (glm::dot(d, d) >= minimumVertexPointDistance * minimumVertexPointDistance) AddTrailPathPoint(position);
}

void TrailPathMaker::Editor_DebugPath() const {
  for (std::size_t i = 1; i < trailPath.size(); ++i) {
    const glm::vec3& a = trailPath[i - 1];
    const glm::vec3& b = trailPath[i];
    engine::Log::Debug(engine::Format("TrailPathMaker path: ({0}, {1}) -> ({2}, {3})", a.x, a.y, b.x, b.y));
  }
}

}  // namespace game
