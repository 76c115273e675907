// What a ray query reports for one collider it hit.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/physics3d/Collider.h"

namespace engine {

class GameObject;
class Transform;

/// A snapshot of the world at the moment of the query: point, normal and distance are not
/// updated when the collider moves afterwards. `collider` is a handle, so it reads null once
/// the collider is destroyed; the pointers the helpers return are valid for the current call only.
struct RaycastHit {
  /// World position of the hit.
  glm::vec3 point{0, 0, 0};
  /// Outward unit normal of the face hit (the exit face when the ray started inside).
  glm::vec3 normal{0, 0, 0};
  /// World units from the ray origin to `point`, along the normalised direction.
  float distance = 0;
  Handle<Collider> collider;

  /// The hit collider's transform, or nullptr when the collider is gone.
  Transform* transform() const {
    Collider* c = collider.Get();
    return c ? &c->transform() : nullptr;
  }
  /// The hit collider's object, or nullptr when the collider is gone.
  GameObject* gameObject() const {
    Collider* c = collider.Get();
    return c ? &c->gameObject() : nullptr;
  }
};

}  // namespace engine
