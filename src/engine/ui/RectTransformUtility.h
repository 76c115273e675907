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
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec2& localPoint);
  /// The same point in world space.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint, const Camera* camera,
                                                 glm::vec3& worldPoint);
  /// Whether the screen point falls inside the rectangle (edges included).
  static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                           const Camera* camera = nullptr);
  /// Screen pixels of a world point (itself, for overlays).
  static glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 worldPoint);
  /// The ray through a screen point: the camera's, or straight along +z for overlays.
  static Ray ScreenPointToRay(const Camera* camera, glm::vec2 screenPoint);

  // ---- from the world onto a canvas
  // Anything on a canvas that sits over a world object (a label over a building, a button over
  // a spot of a mini-game, an effect that starts at a cell) goes through these: the world point
  // is projected by `worldCamera`, the camera that draws the object (null when the point is
  // already in screen pixels, e.g. a rectangle of an overlay canvas), and the screen point is
  // taken onto `rect`'s plane through the camera of `rect`'s own canvas. False when the point
  // lies behind `worldCamera` or the plane cannot be reached; the outputs are then untouched.

  /// The point in the canvas's world space (what `Transform::SetPosition` takes).
  static bool WorldToCanvasWorldPoint(const Camera* worldCamera, glm::vec3 worldPoint, const RectTransform& rect,
                                      glm::vec3& canvasWorldPoint);
  /// The same point in `rect`'s local space.
  static bool WorldToCanvasLocalPoint(const Camera* worldCamera, glm::vec3 worldPoint, const RectTransform& rect,
                                      glm::vec2& localPoint);
  /// The same point as a fraction of `rect` (0..1 inside it, from its bottom-left), the form
  /// anchors take: a child anchored there with no offset sits over the world point.
  static bool WorldToNormalizedRectPoint(const Camera* worldCamera, glm::vec3 worldPoint, const RectTransform& rect,
                                         glm::vec2& normalizedPoint);
  /// The camera that converts screen points for the canvas `rect` is drawn on (null for overlays
  /// and for a rectangle on no canvas).
  static Camera* CanvasCameraOf(const RectTransform& rect);
};

}  // namespace engine::ui
