// What a collision callback is told: the two colliders, their bodies and the contact points.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class Rigidbody2D;

/// One point where two colliders touch, in world units.
struct ContactPoint2D {
  glm::vec2 point{0.0f};
  /// Unit normal pointing from the other collider into the receiving one.
  glm::vec2 normal{0.0f};
  /// Negative when the shapes overlap (penetration depth).
  float separation = 0.0f;
};

/// Transient: valid during the callback only. `collider` and `otherCollider` are never null
/// during the call.
struct Collision2D {
  /// The other object's collider.
  Collider2D* collider = nullptr;
  /// The receiving object's own collider.
  Collider2D* otherCollider = nullptr;
  /// Body carrying `collider`, or null for a collider without a Rigidbody2D.
  Rigidbody2D* rigidbody = nullptr;
  /// Body carrying `otherCollider`, or null.
  Rigidbody2D* otherRigidbody = nullptr;
  /// Velocity of the other body minus the receiver's, at first touch (units/s); zero on Stay/Exit.
  glm::vec2 relativeVelocity{0.0f};
  /// Contact points (up to two per touching shape pair); empty on Exit.
  std::vector<ContactPoint2D> contacts;

  /// The other object.
  GameObject& gameObject() const { return collider->gameObject(); }
  Transform& transform() const { return collider->transform(); }
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
