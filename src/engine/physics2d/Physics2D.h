// Settings, stepping and queries of the 2D physics world.
#pragma once

#include <cmath>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Collider2D;

/// The world steps once per engine fixed step (Time::fixedDeltaTime(), 0.02 s by default), after
/// every FixedUpdate of that step, once `Install()` has been called. A step: Transforms moved by
/// other code teleport their bodies, the world advances, bodies write their poses back, then
/// collision and trigger callbacks run (see ICollisionHandler2D).
///
/// Layer masks have bit n set for GameObject layer n; -1 is every layer.
class Physics2D {
 public:
  static constexpr int kAllLayers = -1;

  /// Makes the hidden object "Physics2DWorld" (in the scene being built, else the active scene)
  /// whose routine steps the world after each fixed step. Idempotent. Runtime::Start calls it
  /// once the first scene is loaded, for runs with the 2D world.
  static void Install();
  static bool IsInstalled();
  /// Advances the world by `seconds` and runs the callbacks; the installed routine calls it.
  /// Refused (one log line) from inside a physics callback.
  static void Step(float seconds);
  /// Teleports bodies and static colliders whose Transforms were moved since the last step.
  /// Queries do this themselves.
  static void SyncTransforms();
  /// Restores the defaults below and forgets pending contact events (engine reset and tests).
  static void ResetSettings();

  /// World units per second squared. Default (0, -9.81).
  static glm::vec2 gravity();
  static void SetGravity(glm::vec2 gravity);
  /// Stops (or, with false, lets again) colliders on layers `a` and `b` touch. Layers 0..31.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  /// Whether queries see triggers. Default true.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  /// Whether a ray starting inside a closed shape hits it at distance 0. Default true.
  static bool queriesStartInColliders();
  static void SetQueriesStartInColliders(bool hit);

  /// Nearest hit along `direction` (need not be unit length) within `distance`; reads false
  /// on a miss. A zero or non-finite direction, or a negative distance, hits nothing.
  static RaycastHit2D Raycast(glm::vec2 origin, glm::vec2 direction, float distance = INFINITY,
                              int layerMask = kAllLayers);
  /// Every collider hit, once each (its nearest point), nearest first.
  static std::vector<RaycastHit2D> RaycastAll(glm::vec2 origin, glm::vec2 direction, float distance = INFINITY,
                                              int layerMask = kAllLayers);
  /// A collider containing the world point, or null. Valid for the call.
  static Collider2D* OverlapPoint(glm::vec2 point, int layerMask = kAllLayers);
  /// A collider overlapping the circle, or null. Valid for the call.
  static Collider2D* OverlapCircle(glm::vec2 centre, float radius, int layerMask = kAllLayers);
  /// Every collider overlapping the circle. Valid for the call.
  static std::vector<Collider2D*> OverlapCircleAll(glm::vec2 centre, float radius, int layerMask = kAllLayers);

  /// Bodies in the world now (static collider bodies included), for diagnostics and tests.
  static int BodyCount();
  /// Joints acting now.
  static int JointCount();
};

}  // namespace engine
