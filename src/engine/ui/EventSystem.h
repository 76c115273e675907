// Turns touches into interface events: raycasts, press, click, drag, scroll, enter/exit, selection.
#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

/// Put one on an object of the scene. Each Update (after Input::BeginFrame) it updates the
/// canvases, then for every touch (the mouse is touch 0; emulated pinch fingers are left to
/// game code) raycasts the interface and sends, walking up from the object hit:
/// - press: the selection is cleared unless the press lands on the selected object (or under
///   it); pointer-down to the first down handler, which takes the press (else the first click
///   handler does); potential-drag to the first drag handler;
/// - move: exit/enter along the hierarchy; once the pointer is pixelDragThreshold() from the
///   press, begin-drag (the pressed object, if another, gets pointer-up and loses the click),
///   then drag on every move;
/// - release: pointer-up to the pressed object; click when the release is over an object whose
///   click handler is the pressed object; end-drag; exit of everything entered.
/// The wheel sends scroll to the scroll handler under the cursor. While no touch is down, a
/// present mouse hovers (enter/exit).
///
/// `current()` is the enabled event system that was enabled first; when none is enabled, the
/// last one that was, so code can switch it back on. A disabled system sends nothing.
class EventSystem : public Component {
 public:
  /// Drag threshold at 160 dpi, scaled by Screen::dpi(). Default 10.
  static constexpr int kDefaultDragThreshold = 10;

  static EventSystem* current();

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  /// Deselects the old object (IDeselectHandler) and selects the new one (ISelectHandler).
  void SetSelectedGameObject(GameObject* selected);
  /// Whether the pointer (a touch's fingerId; -1 for the mouse or, without one, touch 0) is over
  /// a raycast target of the interface now.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  /// Drag threshold in screen pixels at the current dpi.
  int pixelDragThreshold() const;
  /// The threshold at 160 dpi.
  void SetPixelDragThreshold(int pixelsAt160Dpi);

  /// Every raycast target under the screen point, topmost first: drawing order across canvases
  /// (overlays above camera and world canvases, then sorting layer and order, then hierarchy).
  /// Skips disabled graphics, inactive objects, graphics whose raycastTarget is off, those under
  /// a canvas group that does not block raycasts, and points outside their masks.
  static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
  /// The topmost hit, or an invalid result.
  static RaycastResult Raycast(glm::vec2 screenPoint);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ProcessTouchPress(PointerEventData& data);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void ProcessRelease(PointerEventData& data, bool exitAll);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void ProcessScroll();
  void ReleaseAll();

  std::map<int, PointerEventData> pointers_;
  PointerEventData mouse_;  // hover while no touch is down
  Handle<GameObject> selected_;
  Handle<GameObject> lastPress_;  // for click counts
  float lastPressTime_ = -1e9f;
  int dragThreshold_ = kDefaultDragThreshold;
  bool selecting_ = false;
};

}  // namespace engine::ui
