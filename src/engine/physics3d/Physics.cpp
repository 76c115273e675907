// Ray queries: filter the enabled colliders, test each shape exactly, keep the nearest or all.
#include "engine/physics3d/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Answers ray queries by testing colliders one after another. A query prepares its ray once with
// Collider::PrepareRay, walks Collider::allEnabled(), drops colliders through Accepts and runs
// CastUnitRay on the rest. Raycast keeps a running nearest hit, while RaycastAll gathers the hits
// and sorts them. The trigger flag here is shared by all queries and matters only for those
// passing UseGlobal.
bool& QueriesHitTriggersFlag() {
  static bool hit = true;
  return hit;
}

bool HitsTriggers(QueryTriggerInteraction triggers) {
  switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    case QueryTriggerInteraction::UseGlobal: break;
  }
  return QueriesHitTriggersFlag();
}

/// A collider already asked to go (or on an object whose subtree is going) no longer answers taps.
bool IsLeaving(const Collider& collider) {
  if (collider.IsDestroyPending()) return true;
  // Starts at the collider's own object and climbs to the root, so one pending ancestor is enough
  // to hide the collider.
  for (const GameObject* go = &collider.gameObject(); go; go = go->parent())
    if (go->IsDestroyPending()) return true;
  return false;
}

/// `collider` comes from Collider::allEnabled(), so it is already enabled on an active object.
bool Accepts(const Collider& collider, int layerMask, bool hitTriggers) {
  // The two cheap tests come first; the walk up the parents runs only for colliders that pass
  // both.
  if (collider.isTrigger() && !hitTriggers) return false;
  if (!LayerMask::Includes(layerMask, collider.gameObject().layer())) return false;
  return !IsLeaving(collider);
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  Ray unitRay;
  if (!Collider::PrepareRay(ray, maxDistance, unitRay)) return false;
  const bool hitTriggers = HitsTriggers(triggers);
  bool found = false;
  RaycastHit best;
  for (const Collider* collider : Collider::allEnabled()) {
    if (!Accepts(*collider, layerMask, hitTriggers)) continue;
    RaycastHit candidate;
    if (!collider->CastUnitRay(unitRay, maxDistance, candidate)) continue;
    // `found` is needed because best.distance starts at 0, which no hit could beat. The strict
    // comparison keeps the earlier collider on a tie: distances 4, 2, 2 select the second.
    if (!found || candidate.distance < best.distance) {
      best = candidate;
      found = true;
    }
  }
  // Copied only on success, which is what leaves the caller's `hit` untouched on a miss.
  if (found) hit = best;
  return found;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  Ray unitRay;
  if (!Collider::PrepareRay(ray, maxDistance, unitRay)) return hits;
  const bool hitTriggers = HitsTriggers(triggers);
  for (const Collider* collider : Collider::allEnabled()) {
    if (!Accepts(*collider, layerMask, hitTriggers)) continue;
    RaycastHit candidate;
    if (collider->CastUnitRay(unitRay, maxDistance, candidate)) hits.push_back(candidate);
  }
  // Stability keeps equal distances in allEnabled() order, so the first element is the same hit
  // Raycast would pick.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return RaycastAll(Ray{origin, direction}, maxDistance, layerMask, triggers);
}

bool Physics::queriesHitTriggers() { return QueriesHitTriggersFlag(); }

void Physics::SetQueriesHitTriggers(bool hit) { QueriesHitTriggersFlag() = hit; }

}  // namespace engine
