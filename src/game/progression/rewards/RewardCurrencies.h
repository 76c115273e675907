// Lookup of the foundation's currencies that rewards add to.
#pragma once

namespace game {

class Currency;

namespace reward_currencies {

/// The currency of `currencyId` (DataManager's lookup), or nullptr.
Currency* CurrencyOf(int currencyId);
/// The mine-item currency of `mineItemId`, or nullptr.
Currency* MineItemOf(int mineItemId);

}  // namespace reward_currencies
}  // namespace game
