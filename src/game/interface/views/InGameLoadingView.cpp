// In-game overlay.
#include "game/interface/views/InGameLoadingView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

#include "game/interface/views/UIUtilityEvents.h"

namespace game {

void InGameLoadingView::Show(const std::string& mainMessage, const std::string& extraMessage) {
  if (auto* text = mainMessageText.Get()) text->SetText(mainMessage);
  if (auto* text = extraMessageText.Get()) {
    text->SetText(extraMessage);
    text->gameObject().SetActive(!extraMessage.empty());
  }
  // Rebuilding waits until both texts are set and the extra line is on or off, so the rectangles
  // are measured with the new content.
  for (const auto& h : updateLayoutRects)
    if (auto* rt = h.Get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
  // Raised after the rebuild, so size followers copy the new sizes.
  UIUtilityEvents::RaiseOnRefreshUIRects();
  BaseView::Show({}, false);
}

}  // namespace game
