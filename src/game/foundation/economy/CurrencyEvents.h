// Program-wide currency signals that higher subsystems (missions) hear without foundation knowing them.
#pragma once

#include "engine/event/Event.h"

namespace game {

/// Foundation must not call the progression managers, so a currency gain is raised here and the
/// mission manager subscribes (bound to itself, so a destroyed manager is skipped). Raised
/// synchronously inside the currency operation, after the currency's own earn listeners.
class CurrencyEvents {
 public:
  /// (currency id, amount gained truncated toward zero and held to the int range). Raised only for
  /// gains above zero; spends and zero additions raise nothing.
  static inline engine::Event<int, int> onCurrencyCollected;

  /// Raises onCurrencyCollected.
  static void RaiseCurrencyCollected(int currencyId, int amount) { onCurrencyCollected.Raise(currencyId, amount); }
};

}  // namespace game
