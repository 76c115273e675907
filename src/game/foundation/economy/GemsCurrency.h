// Gems: a plain currency, spent to skip construction and to multiply idle earnings.
#pragma once

#include "game/foundation/economy/Currency.h"

namespace game {

/// Behaves exactly as the base: a float amount floored at 0. Written in data as "$type": "GemsCurrency".
class GemsCurrency : public Currency {};

}  // namespace game
