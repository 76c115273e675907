// Absolute value, clamping and interpolation on BigNumber, for counters that run between two amounts.
#pragma once

#include "game/foundation/economy/BigNumber.h"

namespace game {

/// Maths helpers on BigNumber; every result is normalised.
class BigNumberMathF {
 public:
  /// The value with a non-negative mantissa.
  static BigNumber Abs(const BigNumber& f);
  /// `min` when value < min, else `max` when value > max, else value.
  static BigNumber Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max);
  /// Clamp to [Zero, One].
  static BigNumber Clamp01(const BigNumber& value);
  /// a + (b - a) × t with t clamped to [0, 1].
  static BigNumber Lerp(const BigNumber& a, const BigNumber& b, const BigNumber& t);
  /// a + (b - a) × t; t may lie outside [0, 1].
  static BigNumber LerpUnclamped(const BigNumber& a, const BigNumber& b, const BigNumber& t);
  /// Where value lies between a and b, clamped to [0, 1]; Zero when a and b are equal.
  static BigNumber InverseLerp(const BigNumber& a, const BigNumber& b, const BigNumber& value);
};

}  // namespace game
