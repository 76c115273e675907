// Screen and rectangle conversions.
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Converts points between screen pixels, world space and the plane of a rectangle. The conversions
// onto a rectangle share one path: a screen point becomes a ray, the ray is cut with the
// rectangle's plane, and the hit is taken into local space or normalized if asked for. World
// points join that path after being projected to the screen. Failure is passed up as false before
// the caller's output is written.
Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint) {
  if (camera) return camera->ScreenPointToRay(screenPoint);
  Ray ray;
  // The starting depth does not affect where a rectangle is hit, since a negative distance is
  // accepted when there is no camera.
  ray.origin = glm::vec3(screenPoint, -1000.0f);
  ray.direction = glm::vec3(0, 0, 1);
  return ray;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec3& worldPoint) {
  // The plane is read from the world position and rotation, which may be stale until the rectangle
  // and its parents are placed.
  const_cast<RectTransform&>(rect).EnsurePlaced();
  const Ray ray = ScreenPointToRay(camera, screenPoint);
  const glm::vec3 normal = rect.rotation() * glm::vec3(0, 0, 1);
  const float along = glm::dot(ray.direction, normal);
  if (std::fabs(along) < 1e-6f) return false;
  // Solves for the ray distance at which the point lies on the plane through the pivot. A start at
  // z -1000 and an unrotated rectangle at z 0 give 1000.
  const float t = glm::dot(rect.position() - ray.origin, normal) / along;
  if (camera && t < 0) return false;
  worldPoint = ray.GetPoint(t);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec2& localPoint) {
  glm::vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = glm::vec2(rect.InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* camera) {
  glm::vec2 local;
  // The order matters: local is only set when the conversion succeeds.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, glm::vec3 worldPoint) {
  if (!camera) return glm::vec2(worldPoint);
  // The depth is dropped, so a caller that must reject points behind the camera has to test it
  // separately, as WorldToCanvasWorldPoint() does.
  return glm::vec2(camera->WorldToScreenPoint(worldPoint));
}

Camera* RectTransformUtility::CanvasCameraOf(const RectTransform& rect) {
  const Canvas* canvas = rect.gameObject().GetComponentInParent<Canvas>(true);
  return canvas ? canvas->eventCamera() : nullptr;
}

bool RectTransformUtility::WorldToCanvasWorldPoint(const Camera* worldCamera, glm::vec3 worldPoint,
                                                   const RectTransform& rect, glm::vec3& canvasWorldPoint) {
  glm::vec2 screen(worldPoint);
  if (worldCamera) {
    const glm::vec3 s = worldCamera->WorldToScreenPoint(worldPoint);
    // Orthographic cameras see their near plane at distance 0 too; only a point behind fails.
    if (!(s.z >= 0.0f) || !std::isfinite(s.x) || !std::isfinite(s.y)) return false;
    screen = glm::vec2(s);
  }
  // The canvas's own camera is used here, which may differ from the one that projected the world
  // point.
  return ScreenPointToWorldPointInRectangle(rect, screen, CanvasCameraOf(rect), canvasWorldPoint);
}

bool RectTransformUtility::WorldToCanvasLocalPoint(const Camera* worldCamera, glm::vec3 worldPoint,
                                                   const RectTransform& rect, glm::vec2& localPoint) {
  glm::vec3 onCanvas;
  if (!WorldToCanvasWorldPoint(worldCamera, worldPoint, rect, onCanvas)) return false;
  localPoint = glm::vec2(rect.InverseTransformPoint(onCanvas));
  return true;
}

bool RectTransformUtility::WorldToNormalizedRectPoint(const Camera* worldCamera, glm::vec3 worldPoint,
                                                      const RectTransform& rect, glm::vec2& normalizedPoint) {
  glm::vec2 local;
  if (!WorldToCanvasLocalPoint(worldCamera, worldPoint, rect, local)) return false;
  const Rect r = rect.rect();
  // Avoids dividing by zero, and also refuses negative sizes, which a size delta below minus the
  // anchor span produces.
  if (!(r.width > 0.0f) || !(r.height > 0.0f)) return false;
  // Not clamped: for x from -100 with width 200, local 50 gives 0.75 and local 150 gives 1.25.
  normalizedPoint = glm::vec2((local.x - r.x) / r.width, (local.y - r.y) / r.height);
  return true;
}

}  // namespace engine::ui
