// Screen and rectangle conversions.
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint) {
  if (camera) return camera->ScreenPointToRay(screenPoint);
  Ray ray;
  ray.origin = glm::vec3(screenPoint, -1000.0f);
  ray.direction = glm::vec3(0, 0, 1);
  return ray;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                              const Camera* camera, glm::vec3& worldPoint) {
  const_cast<RectTransform&>(rect).EnsurePlaced();
  const Ray ray = ScreenPointToRay(camera, screenPoint);
  const glm::vec3 normal = rect.rotation() * glm::vec3(0, 0, 1);
  const float along = glm::dot(ray.direction, normal);
  if (std::fabs(along) < 1e-6f) return false;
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
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, glm::vec3 worldPoint) {
  if (!camera) return glm::vec2(worldPoint);
  return glm::vec2(camera->WorldToScreenPoint(worldPoint));
}

}  // namespace engine::ui
