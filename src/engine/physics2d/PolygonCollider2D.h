// Closed polygon collider from an outline of points.
#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  PolygonCollider2D() = default;
  explicit PolygonCollider2D(std::vector<glm::vec2> points) : points_(std::move(points)) {}

  /// Outline in local units, either winding, not self-intersecting. Fewer than 3 points (or a
  /// zero area) gives no shape. Default: the unit square centred on the origin.
  const std::vector<glm::vec2>& points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);

  void GetShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  std::vector<glm::vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
