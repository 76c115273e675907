// What the event system tells pointer handlers: positions, targets and the current hit.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine::ui {

class Graphic;

/// One hit of a raycast through the interface.
struct RaycastResult {
  Handle<GameObject> gameObject;
  Handle<Graphic> graphic;
  /// The screen point cast, pixels.
  glm::vec2 screenPosition{0, 0};
  /// Where the ray met the graphic's plane.
  glm::vec3 worldPosition{0, 0, 0};
  /// Position in the drawing order across every canvas: higher is drawn later (on top).
  int drawOrder = -1;
  int sortingLayer = 0;
  int sortingOrder = 0;

  bool isValid() const { return gameObject.IsAlive(); }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

/// One pointer (a finger or the mouse as touch 0) as the event system tracks it from press to
/// release. Handlers get it by reference for the call; copy what they keep.
struct PointerEventData {
  /// Screen pixels now, and the movement since the last event.
  glm::vec2 position{0, 0};
  glm::vec2 delta{0, 0};
  /// Where the press began.
  glm::vec2 pressPosition{0, 0};
  /// The touch's fingerId (the mouse is 0).
  int pointerId = 0;
  InputButton button = InputButton::Left;
  /// Presses in quick succession on the same object (2 = double click).
  int clickCount = 0;
  /// Unscaled seconds of the last press.
  float clickTime = 0;
  /// Wheel notches, for scroll handlers.
  glm::vec2 scrollDelta{0, 0};
  /// The object that took the press (a pointer-down or click handler), the object hit at the
  /// press, the object being dragged (or that could be), and the one the pointer is over.
  Handle<GameObject> pointerPress;
  Handle<GameObject> rawPointerPress;
  Handle<GameObject> pointerDrag;
  Handle<GameObject> pointerEnter;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  /// Objects the pointer is inside (those that got enter and not yet exit).
  std::vector<Handle<GameObject>> hovered;
  /// A release over the pressed object still counts as a click.
  bool eligibleForClick = false;
  bool dragging = false;
  /// Set false by a potential drag handler to start dragging at once.
  bool useDragThreshold = true;
  /// Set by a handler that consumed the event.
  bool used = false;

  bool IsPointerMoving() const { return delta != glm::vec2(0); }
};

}  // namespace engine::ui
