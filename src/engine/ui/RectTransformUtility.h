// Conversions between screen pixels and interface rectangles.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/Ray.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

/// `camera` is the canvas's event camera: null for overlay canvases, whose world space is
/// screen pixels. Screen points are pixels from the bottom-left.
class RectTransformUtility {
 public:
  /// Where the ray through `screenPoint` meets the rectangle's plane, in its local space.
  /// False when the ray runs along the plane (or, with a camera, the plane is behind it).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                 const Camera* camera, glm::vec2& localPoint);
  /// The same point in world space.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                                 const Camera* camera, glm::vec3& worldPoint);
  /// Whether the screen point falls inside the rectangle (edges included).
  static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                           const Camera* camera = nullptr);
  /// Screen pixels of a world point (itself, for overlays).
  static glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 worldPoint);
  /// The ray through a screen point: the camera's, or straight along +z for overlays.
  static Ray ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint);
};

}  // namespace engine::ui
