// Oriented box placement and the slab test in the box's own frame.
#include "engine/physics3d/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
  if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
    Log::Warning("BoxCollider '" + std::string(name()) + "': centre must be finite; kept the old one");
    return;
  }
  center_ = center;
}

void BoxCollider::SetSize(const glm::vec3& size) {
  if (!std::isfinite(size.x) || !std::isfinite(size.y) || !std::isfinite(size.z)) {
    Log::Warning("BoxCollider '" + std::string(name()) + "': size must be finite; kept the old one");
    return;
  }
  if (size.x < 0 || size.y < 0 || size.z < 0)
    Log::Warning("BoxCollider '" + std::string(name()) + "': negative size taken as positive");
  size_ = glm::abs(size);
}

glm::vec3 BoxCollider::worldCenter() const {
  const Transform& t = transform();
  return t.position() + t.rotation() * (t.lossyScale() * center_);
}

glm::vec3 BoxCollider::worldHalfExtents() const { return glm::abs(transform().lossyScale() * size_) * 0.5f; }

glm::quat BoxCollider::worldRotation() const { return transform().rotation(); }

Bounds BoxCollider::bounds() const {
  const glm::mat3 axes = glm::mat3_cast(worldRotation());
  const glm::vec3 half = worldHalfExtents();
  Bounds b;
  b.center = worldCenter();
  // Each world extent is the sum of the box axes' projections onto that world axis.
  for (int i = 0; i < 3; ++i)
    b.extents[i] = std::fabs(axes[0][i]) * half.x + std::fabs(axes[1][i]) * half.y + std::fabs(axes[2][i]) * half.z;
  return b;
}

bool BoxCollider::IntersectUnitRay(const glm::vec3& origin, const glm::vec3& direction, float& distance,
                                   glm::vec3& normal) const {
  // Rotation only, so a unit direction stays unit and distances are world distances.
  const glm::quat rotation = worldRotation();
  const glm::quat toLocal = glm::inverse(rotation);
  const glm::vec3 o = toLocal * (origin - worldCenter());
  const glm::vec3 d = toLocal * direction;
  const glm::vec3 h = worldHalfExtents();

  constexpr float kParallel = 1e-12f;
  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  int exitAxis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(d[i]) < kParallel) {
      // Parallel to this pair of faces: inside the slab for the whole ray, or never.
      if (std::fabs(o[i]) > h[i]) return false;
      continue;
    }
    const float inv = 1.0f / d[i];
    float t1 = (-h[i] - o[i]) * inv;
    float t2 = (h[i] - o[i]) * inv;
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tEnter) {
      tEnter = t1;
      enterAxis = i;
    }
    if (t2 < tExit) {
      tExit = t2;
      exitAxis = i;
    }
    if (tEnter > tExit) return false;
  }

  glm::vec3 localNormal{0, 0, 0};
  if (tEnter >= 0 && enterAxis >= 0) {
    distance = tEnter + 0.0f;  // a start on the face gives +0, not -0
    localNormal[enterAxis] = d[enterAxis] > 0 ? -1.0f : 1.0f;
  } else if (tExit > 0 && exitAxis >= 0) {
    // Started inside: the face the ray leaves through.
    distance = tExit;
    localNormal[exitAxis] = d[exitAxis] > 0 ? 1.0f : -1.0f;
  } else {
    return false;
  }
  normal = rotation * localNormal;
  return true;
}

}  // namespace engine
