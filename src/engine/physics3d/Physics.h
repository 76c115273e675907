// Ray queries against the 3D colliders of the active scenes.
#pragma once

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics3d/LayerMask.h"
#include "engine/physics3d/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

/// Whether a query hits colliders marked isTrigger.
enum class QueryTriggerInteraction {
  UseGlobal,  // follow Physics::queriesHitTriggers()
  Ignore,     // never hit triggers
  Collide,    // always hit triggers
};

/// Rays of any length (maxDistance in world units along the normalised direction; INFINITY by
/// default) against every collider that is enabled on an object active in the hierarchy, whose
/// object's layer bit is in `layerMask`, and whose collider and objects are not waiting for a
/// deferred Destroy. Colliders follow their transforms at the moment of the query.
///
/// Rules shared by every query:
/// - Directions need not be unit length; one shorter than 1e-5 hits nothing. Non-finite input
///   or a negative maxDistance hits nothing and logs one warning line.
/// - A ray that starts outside a shape hits the face it enters through: a ray from below a box
///   pointing up hits the box's underside, with normal pointing down.
/// - A ray that starts inside a shape hits where it leaves: `point` is the exit point,
///   `distance` the way to it and `normal` the outward normal there (pointing along the ray).
///   A ray that starts on a face and points out of the shape misses it; one pointing in hits
///   at distance 0.
/// - A hit exactly at maxDistance counts.
class Physics {
 public:
  static constexpr int kAllLayers = LayerMask::kEverything;

  /// The nearest hit; `hit` is untouched when nothing is hit. Equal distances go to the
  /// collider enabled first.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITY, int layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = INFINITY, int layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider hit, once each, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITY, int layerMask = kAllLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = INFINITY, int layerMask = kAllLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /// What UseGlobal means. Default true (triggers are hit).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
};

}  // namespace engine
