// Modal message with an OK button whose callback runs as soon as the prompt starts to close.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include "game/interface/views/BaseView.h"

namespace game {

/// Registered in GlobalUIManager and reached through GetView. OK asks the view to hide and then
/// runs the stored callback at once, while the out transition still runs. An OK that cannot
/// close the prompt (a second press during the out transition, or one during the in
/// transition) does nothing, so the callback runs once per close. The callback stays stored.
class UserPromptView : public BaseView {
 public:
  using Callback = std::function<void()>;

  engine::Handle<engine::ui::Text> userMsgText;

  /// Sets the text, stores the callback and shows the view (no action, not forced).
  void Show(const std::string& userMsg, Callback actionToCallOnOkButtonClick);
  using BaseView::Show;
  /// Bound to the OK button.
  void OnButtonClick_OK();

 private:
  Callback actionToCallOnOk_;
};

}  // namespace game
