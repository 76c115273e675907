// Base of the 3D shapes that rays hit: enabled state, trigger flag, world bounds, registry.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics3d/Bounds.h"
#include "engine/render/Ray.h"

namespace engine {

struct RaycastHit;

/// A collider takes part in ray queries while it is enabled on an object active in the
/// hierarchy; it follows its transform every query (there is no separate physics step).
/// Shapes are solid: a ray that starts outside hits the face it enters through, a ray that
/// starts inside hits the face it leaves through (see Physics::Raycast).
/// Subclasses that override OnEnable or OnDisable must call the base versions.
class Collider : public Component {
 public:
  ~Collider() override;

  /// Triggers are still hit by rays unless the query ignores triggers. Default false.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
  /// The object this collider is attached to (the same as gameObject()).
  GameObject& attachedObject() const { return gameObject(); }
  /// The world-space axis-aligned box around the shape as placed now.
  virtual Bounds bounds() const = 0;

  /// Casts against this collider alone, ignoring layers and the trigger flag; false when the
  /// collider is disabled or its object inactive. `direction` need not be unit length.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

  /// Colliders enabled on active objects, in the order they were enabled. Valid for the call only.
  static std::vector<Collider*> allEnabled();

 protected:
  friend class Physics;

  Collider() = default;
  void OnEnable() override;
  void OnDisable() override;

  /// Exact intersection with a ray of unit `direction`, in world units along it. Entering from
  /// outside reports the entry face; starting inside reports the exit face. `normal` is the
  /// outward unit normal of that face. False when the ray misses or the shape is behind it.
  virtual bool IntersectUnitRay(const glm::vec3& origin, const glm::vec3& direction, float& distance,
                                glm::vec3& normal) const = 0;

  /// Casts a ray that is already checked and unit length; fills `hit` when within maxDistance.
  bool CastUnitRay(const Ray& unitRay, float maxDistance, RaycastHit& hit) const;
  /// Normalises `ray` into `unitRay`: false for a direction shorter than 1e-5 (hits nothing),
  /// and, with one warning line, for non-finite values or a negative or NaN maxDistance.
  static bool PrepareRay(const Ray& ray, float maxDistance, Ray& unitRay);

 private:
  bool isTrigger_ = false;
};

}  // namespace engine
