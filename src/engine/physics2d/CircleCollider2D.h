// Circle collider.
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius) : radius_(radius) {}

  /// Local units. Default 0.5; zero or negative gives no shape.
  float radius() const { return radius_; }
  void SetRadius(float radius);

  void GetShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
