// Modal prompt.
#include "game/interface/views/UserPromptView.h"

namespace game {

void UserPromptView::Show(const std::string& userMsg, Callback actionToCallOnOkButtonClick) {
  if (auto* text = userMsgText.Get()) text->SetText(userMsg);
  actionToCallOnOk_ = std::move(actionToCallOnOkButtonClick);
  BaseView::Show({}, false);
}

void UserPromptView::OnButtonClick_OK() {
  if (HideCalled()) return;  // already closing (or not yet shown): this press closes nothing
  Hide();
  if (Callback callback = actionToCallOnOk_) callback();  // a copy: the callback may show a new prompt
}

}  // namespace game
