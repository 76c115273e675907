// Absolute value, clamping and interpolation on BigNumber.
#include "game/foundation/economy/BigNumberMathF.h"

#include <cmath>

namespace game {

BigNumber BigNumberMathF::Abs(const BigNumber& f) { return BigNumber(std::fabs(f.mantissa), f.exponent); }

BigNumber BigNumberMathF::Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

BigNumber BigNumberMathF::Clamp01(const BigNumber& value) { return Clamp(value, BigNumber::Zero, BigNumber::One); }

BigNumber BigNumberMathF::Lerp(const BigNumber& a, const BigNumber& b, const BigNumber& t) {
  return a + (b - a) * Clamp01(t);
}

BigNumber BigNumberMathF::LerpUnclamped(const BigNumber& a, const BigNumber& b, const BigNumber& t) {
  return a + (b - a) * t;
}

BigNumber BigNumberMathF::InverseLerp(const BigNumber& a, const BigNumber& b, const BigNumber& value) {
  const BigNumber range = b - a;
  // The difference can round to zero for bounds that differ in their last bit; that too is "no range".
  if (a == b || range.mantissa == 0.0) return BigNumber::Zero;
  return Clamp01((value - a) / range);
}

}  // namespace game
