// Base of the drill machine's heads and of its rope.
#pragma once

#include <memory>

#include "engine/core/Component.h"

#include "game/minigames/drill/IInputHandler.h"

namespace game {

/// Runs `Initialize` once, when the component first runs (before its first Update).
class BaseComponent : public engine::Component {
 public:
  /// Set by the subclass in Initialize; may be empty before.
  std::unique_ptr<IInputHandler> inputHandler;

  /// The subclass's one-time set-up.
  virtual void Initialize() = 0;
  /// Whether Initialize has run.
  bool IsInitialized() const { return initialized_; }

 protected:
  void Start() override {
    initialized_ = true;
    Initialize();
  }

 private:
  bool initialized_ = false;
};

}  // namespace game
