// Pluggable in and out transition of a view.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

/// A view hands its show and hide completion to the strategy; the view leaves its transition
/// state only through these callbacks, so every working strategy must call them. The base
/// class only stores them and never calls back.
class BaseUiAnimation : public engine::Component {
 public:
  using Callback = std::function<void()>;

  /// Runs the in transition and calls `onShow` when it has ended.
  virtual void ShowAnimation(Callback onShow) { onShowComplete = std::move(onShow); }
  /// Runs the out transition and calls `action` when it has ended.
  virtual void HideAnimation(Callback action) { onHideComplete = std::move(action); }
  /// Kept for scene bindings; nothing calls them.
  virtual void AddToObjectAfterAnimate(engine::Transform& /*transform*/) {}
  virtual void ClearObjectAfterAnimatList() {}
  virtual void AddNewObjectToObjectAfterAnimate(engine::Transform& /*transform*/) {}

  /// The callbacks of the transitions now running (or last run).
  Callback onHideComplete;
  Callback onShowComplete;
};

}  // namespace game
