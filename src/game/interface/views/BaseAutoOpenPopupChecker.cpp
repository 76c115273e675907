// The auto-open chain's checker base.
#include "game/interface/views/BaseAutoOpenPopupChecker.h"

namespace game {

void BaseAutoOpenPopupChecker::CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) {
  actionToCallOnAutoOpenComplete_ = std::move(actionToCallOnAutoOpenComplete);
}

void BaseAutoOpenPopupChecker::OnAutoOpenCheckComplete() {
  // A copy: the callback may start a new chain that stores a new callback here.
  if (Callback callback = actionToCallOnAutoOpenComplete_) callback();
}

}  // namespace game
