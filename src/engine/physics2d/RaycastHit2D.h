// Result of a 2D ray query.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

/// Reads false when nothing was hit (or the collider has since been destroyed).
struct RaycastHit2D {
  /// Where the ray met the collider's surface, world units.
  glm::vec2 point{0.0f};
  /// Outward surface normal at `point` (unit length).
  glm::vec2 normal{0.0f};
  /// Distance from the ray origin to `point`, world units.
  float distance = 0.0f;
  /// `distance` as a fraction of the distance asked for (0..1; for an unlimited ray, of the
  /// reach that was searched).
  float fraction = 0.0f;
  Handle<Collider2D> collider;

  explicit operator bool() const { return collider.IsAlive(); }
  /// Body carrying the collider, or null.
  Rigidbody2D* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

}  // namespace engine
