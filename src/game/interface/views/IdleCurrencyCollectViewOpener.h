// Chain link of the earnings-while-away dialog: due when at least one coin was earned.
#pragma once

#include "game/interface/views/BaseAutoOpenPopupChecker.h"

namespace game {

/// Reports completion when the dialog is collected by any of its buttons (OnCollect).
class IdleCurrencyCollectViewOpener : public BaseAutoOpenPopupChecker {
 public:
  void InitializeChecker() override {}
  /// Below one coin earned (or without the earnings manager) reports at once; otherwise shows the
  /// dialog (no action, not forced).
  void CheckForAutoOpenPopup(Callback actionToCallOnAutoOpenComplete) override;
  /// The dialog was collected: reports completion.
  void OnCollect() { OnAutoOpenCheckComplete(); }
};

}  // namespace game
