// Open polyline collider (ground lines, walls); solid from both sides, encloses no area.
#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D() = default;
  explicit EdgeCollider2D(std::vector<glm::vec2> points) : points_(std::move(points)) {}

  /// Polyline in local units. Segments shorter than 0.005 are dropped. Default: (-0.5, 0) to (0.5, 0).
  const std::vector<glm::vec2>& points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);

  void GetShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  std::vector<glm::vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
