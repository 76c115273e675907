// Ids of the player's currencies; saved records, rewards and costs name a currency by one of these.
#pragma once

namespace game {

/// The numbers are the `currencyId` values of the currency assets; elsewhere a currency id is a plain int.
enum class CurrencyType {
  None = 0,
  Coin = 1,
  Gems = 2,
  Population = 3,
};

/// The ids that game code compares against most often, as plain ints.
struct CurrencyConstant {
  static constexpr int COINS = 1;
  static constexpr int GEMS = 2;
};

}  // namespace game
