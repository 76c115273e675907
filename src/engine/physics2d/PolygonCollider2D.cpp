// Polygon outline for the physics world.
#include "engine/physics2d/PolygonCollider2D.h"

namespace engine {

// Holds the outline and hands it out as one polygon shape, each point shifted by offset(); with
// fewer than three points, out is left as it was.
void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
  if (points_.size() < 3) return;
  ColliderShape2D s;
  s.kind = ColliderShape2D::Kind::Polygon;
  s.points.reserve(points_.size());
  for (glm::vec2 p : points_) s.points.push_back(p + offset());
  out.push_back(std::move(s));
}

}  // namespace engine
