// Sphere placement and the analytic ray test.
#include "engine/physics3d/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& center) {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
    Log::Warning("SphereCollider '" + std::string(name()) + "': centre must be finite; kept the old one");
    return;
  }
  center_ = center;
}

void SphereCollider::SetRadius(float radius) {
  if (!std::isfinite(radius)) {
    Log::Warning("SphereCollider '" + std::string(name()) + "': radius must be finite; kept the old one");
    return;
  }
  if (radius < 0) Log::Warning("SphereCollider '" + std::string(name()) + "': negative radius taken as positive");
  radius_ = std::fabs(radius);
}

glm::vec3 SphereCollider::worldCenter() const {
  const Transform& t = transform();
  return t.position() + t.rotation() * (t.lossyScale() * center_);
}

float SphereCollider::worldRadius() const {
  const glm::vec3 s = glm::abs(transform().lossyScale());
  return radius_ * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::bounds() const {
  const float r = worldRadius();
  return Bounds{worldCenter(), glm::vec3(r, r, r)};
}

bool SphereCollider::IntersectUnitRay(const glm::vec3& origin, const glm::vec3& direction, float& distance,
                                      glm::vec3& normal) const {
  const float r = worldRadius();
  if (!(r > 0)) return false;  // a point has no surface to report a normal for
  const glm::vec3 c = worldCenter();
  const glm::vec3 oc = origin - c;
  const float b = glm::dot(oc, direction);
  // The squared miss distance from the perpendicular foot keeps precision far from the sphere,
  // where b * b - |oc|^2 + r^2 would cancel.
  const glm::vec3 foot = oc - b * direction;
  const float disc = r * r - glm::dot(foot, foot);
  if (disc < 0) return false;
  const float s = std::sqrt(disc);
  const float tNear = -b - s;
  const float tFar = -b + s;
  if (tNear >= 0) {
    distance = tNear;
  } else if (tFar > 0) {
    distance = tFar;  // started inside: where the ray leaves
  } else {
    return false;
  }
  normal = glm::normalize(origin + direction * distance - c);
  return true;
}

}  // namespace engine
