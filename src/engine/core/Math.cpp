// Maths helpers.
#include "engine/core/Math.h"

#include <glm/gtx/norm.hpp>

namespace engine::math {

// Converts between degrees, directions and quaternions, and provides the damped follow, keeping no
// state beyond the velocity its caller passes in. Euler and ToEuler share one turn order and must
// change together. A near-zero axis or forward gives the identity, which avoids dividing by a zero
// length.
glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
  float len = glm::length(axis);
  if (len < 1e-9f) return glm::quat(1, 0, 0, 0);
  return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

glm::quat Euler(const glm::vec3& d) {
  // The right-hand factor of a quaternion product applies first, so the turns read backwards.
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // Adding 360 to a tiny negative such as -0.000001 rounds to exactly 360, which this brings back
  // to 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

glm::vec3 ToEuler(const glm::quat& qIn) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // glm stores matrices by column; this lets the formulas below use row, column.
  auto at = [&](int row, int col) { return m[col][row]; };
  // Rounding can push the entry just past 1, where asin would return NaN.
  float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Near x = 90 or -90 the y and z turns share an axis, so z is set to 0 and y carries both:
    // Euler(90, 30, 10) reads back as about (90, 20, 0).
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0;
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& upHint) {
  if (glm::length2(forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
  glm::vec3 z = glm::normalize(forward);
  glm::vec3 up = upHint;
  glm::vec3 x = glm::cross(up, z);
  if (glm::length2(x) < 1e-12f) {
    // The hint was zero or parallel to forward. World y replaces it unless forward is close to
    // that too: looking straight up uses (0, 0, 1), which makes x = (-1, 0, 0).
    up = std::fabs(z.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    x = glm::cross(up, z);
    if (glm::length2(x) < 1e-12f) x = glm::cross(glm::vec3(1, 0, 0), z);
  }
  x = glm::normalize(x);
  glm::vec3 y = glm::cross(z, x);
  glm::mat3 m(x, y, z);
  return glm::normalize(glm::quat_cast(m));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const glm::quat& a, const glm::quat& b) {
  // q and -q are the same rotation, hence the absolute value. Differences under about 0.16 degrees
  // read as 0.
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  // Leaves velocity untouched and keeps dt = 0 out of the division below.
  if (dt <= 0) return current;
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x): smoothTime 0.5 and dt 0.1 give x = 0.4 and e of about 0.670.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = std::clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // True once the step reaches or passes the real target from either side; it then lands exactly
  // there with zero velocity.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / dt;
  }
  return output;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& targetIn, glm::vec3& velocity, float smoothTime,
                     float dt, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (dt <= 0) return current;
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  glm::vec3 change = current - targetIn;
  glm::vec3 originalTo = targetIn;
  float maxChange = maxSpeed * smoothTime;
  float len2 = glm::length2(change);
  // Caps the length instead of each axis, so the direction is kept. An infinite maxSpeed never
  // caps.
  if (len2 > maxChange * maxChange) change = change / std::sqrt(len2) * maxChange;
  glm::vec3 target = current - change;
  glm::vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  glm::vec3 output = target + (change + temp) * e;
  // A positive dot product means the output lies beyond the target as seen from current.
  if (glm::dot(originalTo - current, output - originalTo) > 0) {
    output = originalTo;
    velocity = (output - originalTo) / dt;
  }
  return output;
}

}  // namespace engine::math
