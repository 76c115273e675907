// The machine games' floating joystick.
#include "game/interface/views/minigame/FloatingJoystick.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace game {

// Turns pointer events into a direction of length 0 to 1. A press sets the pressed state that
// drags depend on, and both pointer up and disabling end in Release, which clears it. The
// direction can be polled or taken from the drag callback; release zeroes it without calling that
// callback.
glm::vec2 FloatingJoystick::LocalPoint(glm::vec2 screen) const {
  glm::vec2 local(0.0f);
  const auto& area = static_cast<const engine::ui::RectTransform&>(transform());
  engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screen, nullptr, local);
  return local;
}

void FloatingJoystick::OnPointerDown(engine::ui::PointerEventData& data) {
  pressed_ = true;
  direction_ = glm::vec2(0.0f);
  if (auto* base = background.Get()) {
    // The base jumps under the finger; its anchor may sit anywhere in the area.
    const glm::vec2 local = LocalPoint(data.position);
    // Set as a world position, so the base's own anchor does not shift the result.
    base->SetPosition(transform().TransformPoint(glm::vec3(local, 0.0f)));
  }
  if (auto* knob = handle.Get()) knob->SetAnchoredPosition({0.0f, 0.0f});
  onPointerDownHook.Raise();
  if (onTapDown) onTapDown();
}

void FloatingJoystick::OnDrag(engine::ui::PointerEventData& data) {
  if (!pressed_) return;
  engine::ui::RectTransform* base = background.Get();
  if (!base) return;
  glm::vec2 centre(0.0f);
  engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*base, data.position, nullptr, centre);
  const float range = handleRange > 0.0f ? handleRange : 1.0f;
  // With range 120, a finger at (144, 192) from the base gives (1.2, 1.6), length 2, cut to (0.6,
  // 0.8), and the knob sits at (72, 96).
  glm::vec2 offset = centre / range;
  const float length = glm::length(offset);
  if (length > 1.0f) offset /= length;
  // The dead zone affects only the reported direction: at (6, 0) the length is 0.05, so zero is
  // reported while the knob still follows the finger.
  direction_ = glm::length(offset) < deadZone ? glm::vec2(0.0f) : offset;
  if (auto* knob = handle.Get()) knob->SetAnchoredPosition(offset * range);
  if (onDirection) onDirection(direction_);
}

void FloatingJoystick::OnPointerUp(engine::ui::PointerEventData&) { Release(true); }

void FloatingJoystick::OnDisable() { Release(false); }

void FloatingJoystick::Release(bool notify) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  direction_ = glm::vec2(0.0f);
  if (auto* knob = handle.Get()) knob->SetAnchoredPosition({0.0f, 0.0f});
  // Disabling passes false and stays silent, and a pointer up without a press is not reported
  // either.
  if (notify && wasPressed && onTapUp) onTapUp();
}

}  // namespace game
