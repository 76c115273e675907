// The auto-open chain's steps.
#include "game/interface/views/AutoOpenPopupHandler.h"

#include "game/foundation/services/UpperLayerServices.h"

namespace game {

// Walks the checker list by index, each checker's completion callback taking the next step.
// Starting again rewinds to before the first checker and replaces the end callback.
void AutoOpenPopupHandler::OnCheckForAutoOpenPopUps(Callback actionToCallOnCheckOver) {
  currentCheckingIndex_ = -1;
  actionToCallOnCheckOver_ = std::move(actionToCallOnCheckOver);
  CheckForNextAutoOpenPopup();
}

void AutoOpenPopupHandler::CheckForNextAutoOpenPopup() {
  ++currentCheckingIndex_;
  const int count = static_cast<int>(autoOpenPopupCheckers.size());
  if (currentCheckingIndex_ >= 0 && currentCheckingIndex_ < count && !ProgressionServices::Get()->TutorialIsRunning()) {
    BaseAutoOpenPopupChecker* checker = autoOpenPopupCheckers[currentCheckingIndex_].Get();
    if (!checker) {
      // Steps on without a callback, as a missing checker could never report; the recursion goes
      // at most as deep as the list is long.
      CheckForNextAutoOpenPopup();  // a checker destroyed with its object is not due
      return;
    }
    engine::Handle<AutoOpenPopupHandler> self(this);
    checker->InitializeChecker();
    checker->CheckForAutoOpenPopup([self] {
      if (AutoOpenPopupHandler* handler = self.Get()) handler->CheckForNextAutoOpenPopup();
    });
    return;
  }
  // Called through a copy, because the callback may start a new chain and replace the stored one.
  if (Callback onOver = actionToCallOnCheckOver_) onOver();
}

}  // namespace game
