// Overlay with a main message and an optional extra line.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/interface/views/BaseView.h"

namespace game {

class InGameLoadingView : public BaseView {
 public:
  engine::Handle<engine::ui::Text> mainMessageText;
  engine::Handle<engine::ui::Text> extraMessageText;
  /// Rectangles whose layout is rebuilt before showing.
  std::vector<engine::Handle<engine::ui::RectTransform>> updateLayoutRects;

  /// Sets both texts (the extra line shows only when `extraMessage` is not empty), rebuilds the
  /// layouts, raises the layout refresh signal and shows the view (no action, not forced).
  void Show(const std::string& mainMessage, const std::string& extraMessage);
  using BaseView::Show;
};

}  // namespace game
