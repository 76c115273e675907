// Camera projection and screen conversions.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// The list shared by all cameras, in the order they were enabled. As a function-local static it is
// built on first use, whatever the initialization order of other globals.
std::vector<Handle<Camera>>& Registry() {
  static std::vector<Handle<Camera>> registry;
  return registry;
}

/// Keeps divisions by a view depth finite for points on the camera plane.
float SafeDepth(float z) {
  // Depths nearer to zero than this are replaced by it with their sign kept, so a point just
  // behind the camera stays behind. Exactly zero becomes positive.
  constexpr float kTiny = 1e-7f;
  if (std::fabs(z) >= kTiny) return z;
  return z < 0 ? -kTiny : kTiny;
}

}  // namespace

// Searches anew on each call. When several active cameras carry the label, the one enabled
// earliest wins.
Camera* Camera::main() {
  for (Camera* c : allCameras())
    if (c->gameObject().CompareLabel("MainCamera")) return c;
  return nullptr;
}

// Also compacts the registry while walking it: with A, a dead handle and B, B moves to slot 1 and
// the list shrinks to 2. A camera that is registered but not active keeps its slot and is left out
// of the result. The result is a copy, so the caller may enable or disable cameras while looping
// over it.
std::vector<Camera*> Camera::allCameras() {
  auto& registry = Registry();
  std::vector<Camera*> out;
  std::size_t w = 0;
  for (std::size_t r = 0; r < registry.size(); ++r) {
    Camera* c = registry[r].Get();
    if (!c) continue;
    registry[w++] = registry[r];
    if (c->isActiveAndEnabled()) out.push_back(c);
  }
  registry.resize(w);
  return out;
}

// The search keeps a camera from being listed twice. Since OnDisable removes the entry, a camera
// enabled again goes to the end, which can change what main returns.
void Camera::OnEnable() {
  auto& registry = Registry();
  Handle<Camera> self(this);
  if (std::find(registry.begin(), registry.end(), self) == registry.end()) registry.push_back(self);
}

void Camera::OnDisable() {
  auto& registry = Registry();
  Handle<Camera> self(this);
  registry.erase(std::remove(registry.begin(), registry.end(), self), registry.end());
}

void Camera::SetOrthographicSize(float size) {
  // The negated test also rejects NaN. A zero size would make WorldToViewportPoint divide by zero.
  if (!(size > 0)) {
    Log::Warning("Camera: orthographicSize must be positive; kept " + std::to_string(orthographicSize_));
    return;
  }
  orthographicSize_ = size;
}

void Camera::SetFieldOfView(float degrees) {
  if (std::isnan(degrees)) return;
  // The half angle has to stay below 90 degrees, where the tangent has no finite value, and above
  // 0, where the view would have no extent. A request for 200 gives 179.
  fieldOfView_ = std::clamp(degrees, 0.01f, 179.0f);
}

void Camera::SetNearClipPlane(float distance) {
  if (std::isnan(distance)) return;
  near_ = std::max(distance, 1e-4f);
}

void Camera::SetFarClipPlane(float distance) {
  if (std::isnan(distance)) return;
  // Keeps the planes apart, because the projection divides by their distance. The floor uses the
  // near plane as it is now, so set the near plane first.
  far_ = std::max(distance, near_ + 1e-3f);
}

// Without an override this follows the viewport, and so the screen size: a full 1920 by 1080 view
// gives about 1.78. pixelRect never returns a height below 1, so the division holds.
float Camera::aspect() const {
  if (aspectOverride_) return *aspectOverride_;
  const glm::ivec4 r = pixelRect();
  return static_cast<float>(r.z) / static_cast<float>(r.w);
}

void Camera::SetAspect(float aspect) {
  if (!(aspect > 0) || !std::isfinite(aspect)) {
    Log::Warning("Camera: aspect must be positive and finite");
    return;
  }
  aspectOverride_ = aspect;
}

// Bit n of the mask stands for layer n: a mask of 5 draws layers 0 and 2. The range check comes
// first because shifting a 32-bit value by 32 or more, or by a negative count, is undefined.
bool Camera::DrawsLayer(int layer) const {
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(cullingMask_) >> static_cast<unsigned>(layer)) & 1u;
}

// The corner is clamped before the size, whose limit depends on it: x 0.75 with width 0.5 becomes
// width 0.25, ending at the screen's edge.
void Camera::SetRect(glm::vec4 rect) {
  rect.x = std::clamp(rect.x, 0.0f, 1.0f);
  rect.y = std::clamp(rect.y, 0.0f, 1.0f);
  rect.z = std::clamp(rect.z, 0.0f, 1.0f - rect.x);
  rect.w = std::clamp(rect.w, 0.0f, 1.0f - rect.y);
  rect_ = rect;
}

// Rounds the edges, not the sizes, so that neighbouring viewports meet without a gap or overlap.
// On a screen 5 pixels wide, two halves cover 0 to 3 and 3 to 5.
glm::ivec4 Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  const int x0 = static_cast<int>(std::lround(rect_.x * w));
  const int y0 = static_cast<int>(std::lround(rect_.y * h));
  const int x1 = static_cast<int>(std::lround((rect_.x + rect_.z) * w));
  const int y1 = static_cast<int>(std::lround((rect_.y + rect_.w) * h));
  // A zero-sized viewport would make every conversion divide by zero.
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// The inverse of cameraToWorldMatrix, built directly: move the camera to the origin, then turn by
// the conjugate, which is the inverse of a unit quaternion. The transform's scale is left out of
// both, so view depth stays in world units.
glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  return glm::mat4_cast(glm::conjugate(glm::normalize(t.rotation()))) * glm::translate(glm::mat4(1.0f), -t.position());
}

glm::mat4 Camera::cameraToWorldMatrix() const {
  const Transform& t = transform();
  return glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(glm::normalize(t.rotation()));
}

// Left-handed, looking along +z, with clip depth from -1 to 1. The view matrix flips no axis, so
// the two have to change together.
glm::mat4 Camera::projectionMatrix() const {
  if (orthographic_) {
    const glm::vec2 half = HalfExtentsAt(1.0f);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_, far_);
  }
  return glm::perspectiveLH_NO(fieldOfView_ * math::kDeg2Rad, aspect(), near_, far_);
}

// Half the width and height of the view at depth z. With a 90-degree field of view and aspect 1.5,
// depth 10 gives 15 by 10. Orthographic views ignore z, which is why callers may pass 1.
glm::vec2 Camera::HalfExtentsAt(float z) const {
  if (orthographic_) return {orthographicSize_ * aspect(), orthographicSize_};
  const float halfHeight = z * std::tan(fieldOfView_ * 0.5f * math::kDeg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

// x and y run from 0 to 1 across the view, and z is the distance along the view axis, not a clip
// depth; negative means behind the camera. At 90 degrees and aspect 1, the view-space point (5, 0,
// 10) gives (0.75, 0.5, 10).
glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 v = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f));
  const glm::vec2 half = HalfExtentsAt(orthographic_ ? 1.0f : SafeDepth(v.z));
  return {0.5f + 0.5f * v.x / half.x, 0.5f + 0.5f * v.y / half.y, v.z};
}

// Undoes WorldToViewportPoint, so z must be a view depth. In perspective, depth 0 turns every
// viewport point into the camera's own position.
glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const glm::vec2 half = HalfExtentsAt(viewport.z);
  const glm::vec3 v{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
  return glm::vec3(cameraToWorldMatrix() * glm::vec4(v, 1.0f));
}

// Measured within this camera's pixelRect: if that starts at x 960 and is 960 wide, screen x 1440
// gives 0.5. Points outside the rectangle fall outside 0 to 1, and z passes through unchanged.
glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
  const glm::ivec4 r = pixelRect();
  return {(screen.x - static_cast<float>(r.x)) / static_cast<float>(r.z),
          (screen.y - static_cast<float>(r.y)) / static_cast<float>(r.w), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
  const glm::ivec4 r = pixelRect();
  return {static_cast<float>(r.x) + viewport.x * static_cast<float>(r.z),
          static_cast<float>(r.y) + viewport.y * static_cast<float>(r.w), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The ray starts on the near plane, not at the camera. Orthographic rays all run parallel to
// forward. Perspective rays fan out from the camera position, so the direction is taken from there
// to the point at depth 1; any positive depth would give the same line.
Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
  Ray ray;
  ray.origin = ViewportToWorldPoint(glm::vec3(viewport, near_));
  if (orthographic_) {
    ray.direction = glm::normalize(transform().forward());
  } else {
    const glm::vec3 far = ViewportToWorldPoint(glm::vec3(viewport, 1.0f));
    ray.direction = glm::normalize(far - transform().position());
  }
  return ray;
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 v = ScreenToViewportPoint(glm::vec3(screen, 0.0f));
  return ViewportPointToRay(glm::vec2(v));
}

}  // namespace engine
