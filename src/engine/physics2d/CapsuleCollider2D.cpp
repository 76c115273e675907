// Capsule as two end circles and the rectangle between them.
#include "engine/physics2d/CapsuleCollider2D.h"

namespace engine {

void CapsuleCollider2D::SetSize(glm::vec2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::GetShapes(std::vector<ColliderShape2D>& out) const {
  // Rejects zero, negative and NaN sizes, leaving out untouched.
  if (!(size_.x > 0) || !(size_.y > 0)) return;
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const float width = vertical ? size_.x : size_.y;
  const float length = vertical ? size_.y : size_.x;
  const float r = width * 0.5f;
  // The default vertical (0.5, 1) gives r = 0.25 and half = 0.25, so the circles sit at y = ±0.25
  // and their outer edges reach ±0.5.
  const float half = length * 0.5f - r;  // centre of each end circle from the middle
  const glm::vec2 axis = vertical ? glm::vec2(0, 1) : glm::vec2(1, 0);
  const glm::vec2 across = vertical ? glm::vec2(1, 0) : glm::vec2(0, 1);
  const glm::vec2 o = offset();
  auto circle = [&](glm::vec2 centre) {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Circle;
    s.points = {centre};
    s.radius = r;
    out.push_back(std::move(s));
  };
  // A length equal to or below the width leaves no straight part; the rectangle would be flat or
  // inverted, so one circle is emitted.
  if (half <= 0) {
    circle(o);
    return;
  }
  circle(o + axis * half);
  circle(o - axis * half);
  ColliderShape2D box;
  box.kind = ColliderShape2D::Kind::Polygon;
  // The rectangle ends at the circle centres, and the circles supply the rounding beyond them.
  box.points = {o - axis * half - across * r, o - axis * half + across * r, o + axis * half + across * r,
                o + axis * half - across * r};
  out.push_back(std::move(box));
}

}  // namespace engine
