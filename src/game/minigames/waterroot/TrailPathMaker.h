// Records the path the hose head has travelled, one point per short stretch of travel.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace game {

/// Sits on the hose head (or a child of it) and records its own world position. Tracing starts
/// when a run begins playing and is never stopped by the game; a hose that no longer moves
/// adds no points.
class TrailPathMaker : public engine::Component {
 public:
  /// (point): raised for every recorded point, right after it is appended.
  using OnTrailPointEvent = engine::Event<glm::vec3>;
  static inline OnTrailPointEvent onTrailPointAdded;

  /// The least world distance between two recorded points. Default 0.1.
  float minimumVertexPointDistance = 0.1f;
  /// Recorded points, oldest first.
  std::vector<glm::vec3> trailPath;
  bool canTracePath = false;

  /// Empties the path and starts recording.
  void StartTracingPath();
  void StopTracingPath() { canTracePath = false; }
  const std::vector<glm::vec3>& GetTrailPath() const { return trailPath; }
  /// Appends `point` and raises `onTrailPointAdded` with it.
  void AddTrailPathPoint(glm::vec3 point);
  /// Raises `onTrailPointAdded` when it has listeners.
  static void RaiseOnTrailPointAdded(glm::vec3 point);
  /// Authoring aid: logs the path's segments (the debug lines of an editor).
  void Editor_DebugPath() const;

 protected:
  void Update() override;
};

}  // namespace game
