// Capsule collider: a rectangle with round ends along its length.
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
 public:
  CapsuleCollider2D() = default;
  CapsuleCollider2D(glm::vec2 size, CapsuleDirection2D direction) : size_(size), direction_(direction) {}

  /// Full width and height including the round ends, local units. Default (0.5, 1). When the
  /// length is not above the width the capsule is a circle of the width.
  glm::vec2 size() const { return size_; }
  void SetSize(glm::vec2 size);
  /// Which way the round ends point. Default Vertical.
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

  void GetShapes(std::vector<ColliderShape2D>& out) const override;

 private:
  glm::vec2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
