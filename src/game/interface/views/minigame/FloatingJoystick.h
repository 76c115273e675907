// The on-screen joystick of the machine games: appears where pressed, reports a direction while dragged.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/event/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Sits on a rectangle that takes presses (an Image as raycast target). A press moves the stick's
/// base under the finger and raises `onPointerDownHook`, then the press callback; a drag moves
/// the knob within `handleRange` of the base and reports the direction (length 0..1); the
/// release re-centres the knob, zeroes the direction and calls the release callback.
class FloatingJoystick : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IDragHandler,
                         public engine::ui::IPointerUpHandler {
 public:
  /// The stick's base and its knob (children of this rectangle).
  engine::Handle<engine::ui::RectTransform> background;
  engine::Handle<engine::ui::RectTransform> handle;
  /// Canvas units the knob may travel from the base's centre. Default 120.
  float handleRange = 120.0f;
  /// Directions shorter than this read as zero. Default 0.1.
  float deadZone = 0.1f;
  /// Raised on every press before the press callback (the tutorials listen here).
  engine::Event<> onPointerDownHook;

  /// Callbacks from JoyStickView::Show; each may be empty.
  std::function<void(glm::vec2)> onDirection;
  std::function<void()> onTapDown;
  std::function<void()> onTapUp;

  /// The direction while pressed, (0, 0) otherwise.
  glm::vec2 Direction() const { return direction_; }
  bool IsPressed() const { return pressed_; }

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;

 protected:
  void OnDisable() override;

 private:
  glm::vec2 LocalPoint(glm::vec2 screen) const;
  void Release(bool notify);

  glm::vec2 direction_{0.0f};
  bool pressed_ = false;
};

}  // namespace game
