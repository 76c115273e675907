// A pressable control: raises onClick on a tap over it.
#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

/// Needs a raycast-target graphic on its object or a child to be hit.
class Button : public Selectable, public IPointerClickHandler {
 public:
  /// Raised on a click while interactable.
  Event<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  /// Clicks from code (what a tap does), when interactable.
  void Press();
};

}  // namespace engine::ui
