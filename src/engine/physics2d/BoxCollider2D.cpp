// Rectangle outline for the physics world.
#include "engine/physics2d/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(glm::vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
  // Written as negated comparisons so that a NaN size also yields no shape.
  if (!(size_.x > 0) || !(size_.y > 0)) return;
  glm::vec2 h = size_ * 0.5f;
  glm::vec2 o = offset();
  ColliderShape2D s;
  s.kind = ColliderShape2D::Kind::Polygon;
  // Counter-clockwise from the lower left: size (2, 1) without offset gives (-1, -0.5), (1, -0.5),
  // (1, 0.5), (-1, 0.5).
  s.points = {o + glm::vec2(-h.x, -h.y), o + glm::vec2(h.x, -h.y), o + glm::vec2(h.x, h.y), o + glm::vec2(-h.x, h.y)};
  out.push_back(std::move(s));
}

}  // namespace engine
