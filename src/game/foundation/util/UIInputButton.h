// Relays pointer down, up and click on an interface object to listener lists.
#pragma once

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "engine/ui/EventHandlers.h"

namespace game {

/// Needs a raycast-target graphic on its object or a child. `isInteractable` gates nothing:
/// the relays always run. The event data is valid for the call only.
class UIInputButton : public engine::Component,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerClickHandler {
 public:
  using PointerEvent = engine::Event<const engine::ui::PointerEventData&>;

  PointerEvent onClickEvent_Data;
  PointerEvent onPointerDownEvent_Data;
  PointerEvent onPointerUpEvent_Data;
  /// Default true; read by callers only.
  bool isInteractable = true;
  bool IsInteractable() const { return isInteractable; }

  void OnPointerDown(engine::ui::PointerEventData& data) override { onPointerDownEvent_Data.Raise(data); }
  void OnPointerUp(engine::ui::PointerEventData& data) override { onPointerUpEvent_Data.Raise(data); }
  void OnPointerClick(engine::ui::PointerEventData& data) override { onClickEvent_Data.Raise(data); }
};

}  // namespace game
