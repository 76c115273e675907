// Conversions between ordinary numbers and BigNumber, saturating where the target range ends.
#include "game/foundation/economy/BigNumberExtensions.h"

#include <cmath>
#include <limits>

namespace game {

namespace {

// A mantissa split off by a division and scaled back may land a few ulps short of the whole number it
// came from (122.99999999999999 for 123); such a value counts as that whole number before truncating.
constexpr double kWholeSnapRelative = 1e-12;

// Truncates toward zero, saturating at the range of T. `firstAbove` is 2^(bits-1), exact as a double; a
// value below the lowest T would truncate to it or past it, so it saturates there too.
template <typename T>
T TruncateSaturating(double value, double firstAbove) {
  const double lowest = static_cast<double>(std::numeric_limits<T>::min());
  if (std::isnan(value)) return 0;
  if (value >= firstAbove) return std::numeric_limits<T>::max();
  if (value < lowest) return std::numeric_limits<T>::min();
  const double nearest = std::nearbyint(value);
  if (std::fabs(value - nearest) <= std::fabs(value) * kWholeSnapRelative) value = nearest;
  if (value >= firstAbove) return std::numeric_limits<T>::max();
  return static_cast<T>(std::trunc(value));
}

}  // namespace

BigNumber BigNumberExtensions::ToBigNumber(std::int32_t value) { return BigNumber(static_cast<double>(value), 0); }

BigNumber BigNumberExtensions::ToBigNumber(std::int64_t value) { return BigNumber(static_cast<double>(value), 0); }

BigNumber BigNumberExtensions::ToBigNumber(float value) { return BigNumber(static_cast<double>(value), 0); }

BigNumber BigNumberExtensions::ToBigNumber(double value) { return BigNumber(value, 0); }

std::int32_t BigNumberExtensions::ToInt(const BigNumber& value) {
  return TruncateSaturating<std::int32_t>(ToDouble(value), 2147483648.0);
}

std::int64_t BigNumberExtensions::ToLong(const BigNumber& value) {
  return TruncateSaturating<std::int64_t>(ToDouble(value), 9223372036854775808.0);
}

float BigNumberExtensions::ToFloat(const BigNumber& value) { return static_cast<float>(ToDouble(value)); }

double BigNumberExtensions::ToDouble(const BigNumber& value) {
  return BigNumber::ScaleByPowerOfTen(value.mantissa, value.exponent);
}

}  // namespace game
