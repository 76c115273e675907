// One link of the auto-open chain: decides whether its popup is due, opens it, reports when done.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace game {

/// A checker that finds its popup not due reports completion at once; otherwise it reports when
/// its popup is done (or never, for the openers that reopen a screen).
class BaseAutoOpenPopupChecker : public engine::Component {
 public:
  using Callback = std::function<void()>;

  virtual void InitializeChecker() = 0;
  /// Stores the completion callback; kinds then open their popup or report at once.
  virtual void CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete);
  /// Nothing calls it.
  virtual void OnAutoOpenCheckAbort() {}

 protected:
  /// Runs the stored completion callback when set.
  void OnAutoOpenCheckComplete();

  Callback actionToCallOnAutoOpenComplete_;
};

}  // namespace game
