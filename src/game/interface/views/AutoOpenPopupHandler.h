// Runs the checkers of the popups the town opens by itself on arrival, one after another.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"

#include "game/foundation/managers/Manager.h"
#include "game/interface/views/BaseAutoOpenPopupChecker.h"

namespace game {

/// Each checker's completion advances the chain by one, and nothing guards against a checker
/// reporting twice: a report after the end runs the end callback again. A forced tutorial running
/// at a step ends the chain there. Reports itself loaded when created.
class AutoOpenPopupHandler : public SerializedManager<AutoOpenPopupHandler> {
 public:
  using Callback = std::function<void()>;

  /// The checkers in the order they run.
  std::vector<engine::Handle<BaseAutoOpenPopupChecker>> autoOpenPopupCheckers;

  /// Starts the chain from the first checker; `actionToCallOnCheckOver` (may be empty) runs when
  /// it ends.
  void OnCheckForAutoOpenPopUps(Callback actionToCallOnCheckOver = {});
  /// The next step; also the completion callback handed to every checker.
  void CheckForNextAutoOpenPopup();

  /// The first checker that is a T, or null.
  template <class T>
  T* GetAutoOpenChecker() const {
    for (const auto& handle : autoOpenPopupCheckers)
      if (T* typed = dynamic_cast<T*>(handle.Get())) return typed;
    return nullptr;
  }
  /// The checker being run; −1 before the first, the list's length or more once ended.
  int CurrentCheckingIndex() const { return currentCheckingIndex_; }

 protected:
  void OnManagerAwake() override { OnLoadingDone(); }

 private:
  int currentCheckingIndex_ = -1;
  Callback actionToCallOnCheckOver_;
};

}  // namespace game
