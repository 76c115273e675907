// Button clicks.
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& data) {
  // Other mouse buttons are ignored.
  if (data.button != InputButton::Left) return;
  Press();
}

void Button::Press() {
  // Checked here so that clicks from code obey it too.
  if (!IsInteractable()) return;
  onClick.Raise();
}

}  // namespace engine::ui
