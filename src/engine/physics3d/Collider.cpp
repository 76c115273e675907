// Collider registry and the ray plumbing shared by every shape.
#include "engine/physics3d/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/physics3d/RaycastHit.h"

namespace engine {
namespace {

// Handles, not pointers: a collider that is freed without OnDisable (it never woke) can never
// be reached through the registry.
std::vector<Handle<Collider>>& Registry() {
  static std::vector<Handle<Collider>> registry;
  return registry;
}

bool IsFinite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

Collider::~Collider() = default;

// Lists the usable colliders and, in the same pass, drops registry entries whose collider is gone.
// Live but inactive ones stay registered and are only left out of the result.
std::vector<Collider*> Collider::allEnabled() {
  auto& registry = Registry();
  std::vector<Collider*> out;
  out.reserve(registry.size());
  std::size_t w = 0;
  for (std::size_t r = 0; r < registry.size(); ++r) {
    Collider* c = registry[r].Get();
    if (!c) continue;
    // w never passes r, so no unread entry is overwritten: A, dead, B becomes A, B and the resize
    // cuts the list to 2.
    registry[w++] = registry[r];
    if (c->isActiveAndEnabled()) out.push_back(c);
  }
  registry.resize(w);
  return out;
}

void Collider::OnEnable() {
  auto& registry = Registry();
  Handle<Collider> self(this);
  // A second entry would make allEnabled return the same collider twice.
  if (std::find(registry.begin(), registry.end(), self) == registry.end()) registry.push_back(self);
}

void Collider::OnDisable() {
  auto& registry = Registry();
  Handle<Collider> self(this);
  // remove keeps the order of the rest; a collider enabled again later goes to the end.
  registry.erase(std::remove(registry.begin(), registry.end(), self), registry.end());
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!isActiveAndEnabled()) return false;
  Ray unitRay;
  if (!PrepareRay(ray, maxDistance, unitRay)) return false;
  return CastUnitRay(unitRay, maxDistance, hit);
}

bool Collider::CastUnitRay(const Ray& unitRay, float maxDistance, RaycastHit& hit) const {
  float distance = 0;
  glm::vec3 normal{0, 0, 0};
  if (!IntersectUnitRay(unitRay.origin, unitRay.direction, distance, normal)) return false;
  // A hit exactly at maxDistance counts. hit is written only after this test, so a miss leaves the
  // caller's value as it was.
  if (distance > maxDistance) return false;
  hit.point = unitRay.GetPoint(distance);
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = Handle<Collider>(const_cast<Collider*>(this));
  return true;
}

bool Collider::PrepareRay(const Ray& ray, float maxDistance, Ray& unitRay) {
  // Infinity is allowed for maxDistance, as an unlimited ray; only NaN is refused.
  if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || std::isnan(maxDistance)) {
    Log::Warning("Physics: a ray with a non-finite origin, direction or maxDistance hits nothing");
    return false;
  }
  if (maxDistance < 0) {
    Log::Warning("Physics: a ray with a negative maxDistance hits nothing");
    return false;
  }
  constexpr float kShortest = 1e-5f;
  const float length = glm::length(ray.direction);
  if (!(length >= kShortest)) return false;
  unitRay.origin = ray.origin;
  // Unit length makes the distance along the ray a world distance, comparable with maxDistance:
  // (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8).
  unitRay.direction = ray.direction / length;
  return true;
}

}  // namespace engine
