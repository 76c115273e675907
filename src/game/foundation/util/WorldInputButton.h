// Tap target of objects in the 3D town, with the press-and-release tap rule.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/ui/EventHandlers.h"

namespace game {

/// A press and release count as a tap when released less than `pointerClickDistanceDelta`
/// pixels from the press and less than `pointerClickTimeDelta` seconds of game time after it.
/// The town's tap handling calls `OnPointerClick()` itself when its ray hits this object; on an
/// interface object the event system's press and release reach it too.
class WorldInputButton : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IPointerUpHandler {
 public:
  /// Raised by a tap while interactable (set in the scene).
  engine::Event<> onClickEvent;
  /// Seconds of game time a press may last and still tap. Default 1.
  float pointerClickTimeDelta = 1;
  /// Screen pixels a release may be from its press and still tap. Default 10.
  float pointerClickDistanceDelta = 10;

  bool IsInteractable() const { return isInteractable_; }
  void SetInteractable(bool isInteractable) { isInteractable_ = isInteractable; }

  /// Records the press time and, when `eventData` is given, its screen position.
  void OnPointerDown(const engine::ui::PointerEventData* eventData);
  /// Applies the tap rule; without `eventData` only the time limit applies.
  void OnPointerUp(const engine::ui::PointerEventData* eventData);
  /// Raises onClickEvent when interactable.
  void OnPointerClick();

  void OnPointerDown(engine::ui::PointerEventData& data) override { OnPointerDown(&data); }
  void OnPointerUp(engine::ui::PointerEventData& data) override { OnPointerUp(&data); }

  /// Game time of the last press, seconds.
  float PointerDownTime() const { return pointerDownTime_; }
  /// Screen position of the last press (z = 0).
  glm::vec3 InputPosition() const { return inputPosition_; }

 private:
  bool isInteractable_ = true;
  float pointerDownTime_ = 0;
  glm::vec3 inputPosition_{0, 0, 0};
};

}  // namespace game
