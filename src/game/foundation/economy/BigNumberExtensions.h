// Conversions between ordinary numbers and BigNumber.
#pragma once

#include <cstdint>

#include "game/foundation/economy/BigNumber.h"

namespace game {

/// Converts to and from BigNumber. Every source type goes through the same normalisation, so one amount
/// gives the same pair whether it came from an int, a long, a float or a double.
class BigNumberExtensions {
 public:
  /// Exact.
  static BigNumber ToBigNumber(std::int32_t value);
  /// Exact up to 2^53; larger values keep a double's 15 to 16 significant digits.
  static BigNumber ToBigNumber(std::int64_t value);
  /// The float's exact value. Infinity or NaN logs an error and gives Zero.
  static BigNumber ToBigNumber(float value);
  /// Infinity or NaN logs an error and gives Zero.
  static BigNumber ToBigNumber(double value);

  /// Truncated toward zero; saturates at the int range (NaN gives 0).
  static std::int32_t ToInt(const BigNumber& value);
  /// Truncated toward zero; saturates at the 64-bit range (NaN gives 0).
  static std::int64_t ToLong(const BigNumber& value);
  /// Infinity beyond the float range, 0 below it.
  static float ToFloat(const BigNumber& value);
  /// Infinity beyond the double range, 0 below it.
  static double ToDouble(const BigNumber& value);
};

}  // namespace game
