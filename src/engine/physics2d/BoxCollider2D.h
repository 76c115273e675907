// Axis-aligned (in its object's frame) rectangle collider.
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(glm::vec2 size) : size_(size) {}

  /// Full width and height, local units. Default (1, 1); zero or negative gives no shape.
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size);

  void GetShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  glm::vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
