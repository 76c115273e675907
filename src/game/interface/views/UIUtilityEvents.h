// Program-wide signal that interface layout has changed, for followers and button themes.
#pragma once

#include "engine/event/Event.h"

namespace game {

/// Screens that resize their content raise the signal; layout followers and button themes
/// refresh when they hear it. Every listener has refreshed when the raise returns.
class UIUtilityEvents {
 public:
  using UIRectRefreshEvent = engine::Event<>;

  UIUtilityEvents() = delete;

  /// Listeners are the enabled followers and themes (subscribed in OnEnable, bound to their object).
  static inline UIRectRefreshEvent onRefreshUIRects;

  /// Calls every listener of onRefreshUIRects; no listener is not an error.
  static void RaiseOnRefreshUIRects() { onRefreshUIRects.Raise(); }
};

}  // namespace game
