// Circle for the physics world.
#include "engine/physics2d/CircleCollider2D.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
  // The negated test drops a NaN radius as well as zero and negative ones, so out gains nothing.
  if (!(radius_ > 0)) return;
  ColliderShape2D s;
  s.kind = ColliderShape2D::Kind::Circle;
  s.points = {offset()};
  s.radius = radius_;
  out.push_back(std::move(s));
}

}  // namespace engine
