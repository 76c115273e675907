// What a reward hands out: a currency or a mine item. The numbers are written in data.
#pragma once

namespace game {

/// Numbers are fixed: append, never renumber.
enum class RewardType { None = 0, Currency = 1, MineItem = 2 };

}  // namespace game
