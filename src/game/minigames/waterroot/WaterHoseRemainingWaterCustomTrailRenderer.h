// Draws the water still in the hose as a line along the newest stretch of its path.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/LineRenderer.h"

namespace game {

/// Needs a `LineRenderer` on the same object (looked up on first use). While enabled it hears
/// the path maker's new points and the hose's water, and every frame draws the newest stretch
/// of the path whose length is the water left.
class WaterHoseRemainingWaterCustomTrailRenderer : public engine::Component {
 public:
  /// Line width at both ends, world units. Default 0.5.
  float trailWidth = 0.5f;
  /// Length of path the line covers; from the first water event on it is the hose's water. Default 5.5.
  float trailHeight = 5.5f;
  /// Points of the path, oldest first.
  std::vector<glm::vec3> trailPoints;
  /// Kept for the scene's data; nothing reads it.
  glm::vec3 lastRendererdPoint{0.0f};

  /// Forgets the points and gives the line no positions.
  void ResetTrail();
  /// Lays the line over the newest `trailHeight` of the path (only the newest point when no water is left).
  void DrawTrail();
  /// The line's points as computed for `points` and `length` (newest first).
  static std::vector<glm::vec3> NewestStretch(const std::vector<glm::vec3>& points, float length);

  void OnTrailPointAdded(glm::vec3 point) { trailPoints.push_back(point); }
  void OnWaterHoseHealthChanged(float totalHealth) { trailHeight = totalHealth; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { DrawTrail(); }

 private:
  engine::LineRenderer* Line();
  engine::Handle<engine::LineRenderer> lineRenderer_;
};

}  // namespace game
