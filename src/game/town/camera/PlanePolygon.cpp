// Polygon queries for the camera's allowed positions.
#include "game/town/camera/PlanePolygon.h"

#include <cmath>
#include <cstddef>

namespace game {
namespace {

constexpr float kTinyLength = 0.00001f;

/// Normal of the whole outline by Newell's method: still meaningful when the first three
/// corners happen to be collinear.
glm::vec3 OutlineNormal(const std::vector<glm::vec3>& corners) {
  glm::vec3 n(0);
  for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
    const glm::vec3& a = corners[i];
    const glm::vec3& b = corners[(i + 1) % count];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}

/// The two coordinates that remain when the normal's dominant axis is dropped. Points of one
/// plane map to them without collapsing, and for an upright polygon (normal mostly along z)
/// they are plain x and y.
glm::vec2 PlaneCoordinates(const glm::vec3& p, int droppedAxis) {
  switch (droppedAxis) {
    case 0: return {p.y, p.z};
    case 1: return {p.x, p.z};
    default: return {p.x, p.y};
  }
}

int DominantAxis(const glm::vec3& n) {
  const glm::vec3 a = glm::abs(n);
  if (a.x > a.y && a.x > a.z) return 0;
  if (a.y > a.z) return 1;
  return 2;
}

glm::vec3 NearestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  const float length = glm::length(ab);
  if (length < kTinyLength) return a;
  const glm::vec3 along = ab / length;
  const float t = glm::clamp(glm::dot(p - a, along), 0.0f, length);
  return a + along * t;
}

}  // namespace

glm::vec3 PlanePolygon::Normal(const std::vector<glm::vec3>& corners) {
  if (corners.size() < 3) return glm::vec3(0);
  const glm::vec3 n = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  const float length = glm::length(n);
  return length < kTinyLength ? glm::vec3(0) : n / length;
}

glm::vec3 PlanePolygon::ProjectOntoPlane(const glm::vec3& point, const std::vector<glm::vec3>& corners) {
  const glm::vec3 n = Normal(corners);
  if (n == glm::vec3(0)) return point;
  return point - n * glm::dot(n, point - corners[0]);
}

bool PlanePolygon::Contains(const glm::vec3& point, const std::vector<glm::vec3>& corners) {
  if (corners.size() < 3) return false;
  glm::vec3 n = Normal(corners);
  if (n == glm::vec3(0)) n = OutlineNormal(corners);
  if (glm::length(n) < kTinyLength) return false;  // every corner on one line: no area
  const int dropped = DominantAxis(n);
  const glm::vec2 p = PlaneCoordinates(ProjectOntoPlane(point, corners), dropped);

  bool inside = false;
  const std::size_t count = corners.size();
  for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
    const glm::vec2 a = PlaneCoordinates(ProjectOntoPlane(corners[j], corners), dropped);
    const glm::vec2 b = PlaneCoordinates(ProjectOntoPlane(corners[i], corners), dropped);
    if ((p.y < a.y) != (p.y < b.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

PolygonPosition PlanePolygon::Nearest(const glm::vec3& point, const std::vector<glm::vec3>& corners) {
  if (corners.size() < 3) return {point, false};
  const glm::vec3 projected = ProjectOntoPlane(point, corners);
  if (Contains(projected, corners)) return {projected, true};

  glm::vec3 best = corners[0];
  float bestDistance = INFINITY;
  const std::size_t count = corners.size();
  for (std::size_t k = 0; k < count; ++k) {
    const glm::vec3 candidate = NearestOnSegment(projected, corners[k], corners[(k + 1) % count]);
    const float distance = glm::distance(candidate, projected);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = candidate;
    }
  }
  return {best, false};
}

}  // namespace game
