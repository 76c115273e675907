// The drill game's machine upgrade popup: one row per drill component.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

#include "game/interface/views/BaseView.h"

namespace game {

class ComponentUpgradeView;

/// After any purchase every row is bound again, so all rows refresh.
class MachineUpgradeView : public BaseView {
 public:
  std::vector<engine::Handle<ComponentUpgradeView>> componentUpgradeViews;
  /// Handed to the HUD icon slider on close.
  bool isShow = false;

  /// Binds every row with this view's InitView as its after-purchase action.
  void InitView();
  /// Hides the popup and brings the HUD icons back.
  void OnClickCloseButton();
};

}  // namespace game
