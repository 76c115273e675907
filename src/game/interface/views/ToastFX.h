// Holder of a toast template's text and canvas group, for screens that animate their own toasts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class ToastFX : public engine::Component {
 public:
  engine::Handle<engine::ui::CanvasGroup> canvasGroup;
  engine::Handle<engine::ui::Text> message;

  engine::ui::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }
  engine::ui::Text* Message() const { return message.Get(); }
};

}  // namespace game
