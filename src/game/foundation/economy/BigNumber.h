// Coin amounts beyond float range: a double mantissa times ten to an int exponent, with display suffixes.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace game {

namespace big_number_detail {
// Correctly rounded powers of ten; 10^0 to 10^22 are exact in a double, so scaling by them rounds once.
inline constexpr double kPowersOfTen[] = {
    1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,
    1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30,  1e31,
    1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40,  1e41,  1e42,  1e43,  1e44,  1e45,  1e46,  1e47,
    1e48,  1e49,  1e50,  1e51,  1e52,  1e53,  1e54,  1e55,  1e56,  1e57,  1e58,  1e59,  1e60,  1e61,  1e62,  1e63,
    1e64,  1e65,  1e66,  1e67,  1e68,  1e69,  1e70,  1e71,  1e72,  1e73,  1e74,  1e75,  1e76,  1e77,  1e78,  1e79,
    1e80,  1e81,  1e82,  1e83,  1e84,  1e85,  1e86,  1e87,  1e88,  1e89,  1e90,  1e91,  1e92,  1e93,  1e94,  1e95,
    1e96,  1e97,  1e98,  1e99,  1e100, 1e101, 1e102, 1e103, 1e104, 1e105, 1e106, 1e107, 1e108, 1e109, 1e110, 1e111,
    1e112, 1e113, 1e114, 1e115, 1e116, 1e117, 1e118, 1e119, 1e120, 1e121, 1e122, 1e123, 1e124, 1e125, 1e126, 1e127,
    1e128, 1e129, 1e130, 1e131, 1e132, 1e133, 1e134, 1e135, 1e136, 1e137, 1e138, 1e139, 1e140, 1e141, 1e142, 1e143,
    1e144, 1e145, 1e146, 1e147, 1e148, 1e149, 1e150, 1e151, 1e152, 1e153, 1e154, 1e155, 1e156, 1e157, 1e158, 1e159,
    1e160, 1e161, 1e162, 1e163, 1e164, 1e165, 1e166, 1e167, 1e168, 1e169, 1e170, 1e171, 1e172, 1e173, 1e174, 1e175,
    1e176, 1e177, 1e178, 1e179, 1e180, 1e181, 1e182, 1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189, 1e190, 1e191,
    1e192, 1e193, 1e194, 1e195, 1e196, 1e197, 1e198, 1e199, 1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207,
    1e208, 1e209, 1e210, 1e211, 1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219, 1e220, 1e221, 1e222, 1e223,
    1e224, 1e225, 1e226, 1e227, 1e228, 1e229, 1e230, 1e231, 1e232, 1e233, 1e234, 1e235, 1e236, 1e237, 1e238, 1e239,
    1e240, 1e241, 1e242, 1e243, 1e244, 1e245, 1e246, 1e247, 1e248, 1e249, 1e250, 1e251, 1e252, 1e253, 1e254, 1e255,
    1e256, 1e257, 1e258, 1e259, 1e260, 1e261, 1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269, 1e270, 1e271,
    1e272, 1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279, 1e280, 1e281, 1e282, 1e283, 1e284, 1e285, 1e286, 1e287,
    1e288, 1e289, 1e290, 1e291, 1e292, 1e293, 1e294, 1e295, 1e296, 1e297, 1e298, 1e299, 1e300, 1e301, 1e302, 1e303,
    1e304, 1e305, 1e306, 1e307, 1e308,
};
inline constexpr int kLargestTablePower = 308;
}  // namespace big_number_detail

/// A value mantissa × 10^exponent. Normal form: a zero mantissa makes (0, 0); a positive mantissa lies in
/// [1, 1000), reached in exponent steps of three; a negative mantissa is kept as it came. The exponent need
/// not be a multiple of three, so one value may have several splits ((5, 4) and (50, 3) are both 50 000);
/// comparison looks at the value, never at the split.
class BigNumber {
 public:
  /// Number of display suffixes; a larger suffix index is shown with the last one.
  static constexpr int kSuffixCount = 77;
  /// Display suffixes by thousands group: "", "K", "M", "B", "T", doubled, tripled and quadrupled letters.
  static const std::array<std::string_view, kSuffixCount> suffixes;
  static const BigNumber Zero;
  static const BigNumber One;

  /// Zero.
  constexpr BigNumber() = default;
  /// Normalised value of mantissa × 10^exponent. A non-finite mantissa logs an error and gives Zero; an
  /// exponent beyond the int range after normalising is held at the largest exponent (too large) or gives
  /// Zero (too small), with a warning.
  BigNumber(double mantissa, std::int64_t exponent) {
    // Most values arrive normal: one test, before anything else.
    if (InNormalRange(mantissa) && exponent >= INT32_MIN && exponent <= INT32_MAX) {
      this->mantissa = mantissa;
      this->exponent = static_cast<std::int32_t>(exponent);
      return;
    }
    // A product of normal values lands within one thousands step of the range: handled here, exactly
    // as Normalised would; everything else goes there.
    if (mantissa >= 1000.0 && mantissa < 1e6) {
      mantissa /= 1000.0;
      exponent += 3;
      if (mantissa >= 1000.0) {  // the quotient rounded up to 1000
        mantissa /= 1000.0;
        exponent += 3;
      }
      if (exponent >= INT32_MIN && exponent <= INT32_MAX) {
        this->mantissa = mantissa;
        this->exponent = static_cast<std::int32_t>(exponent);
        return;
      }
    }
    *this = Normalised(mantissa, exponent);
  }

  /// Stored text "{0}e{1}": the mantissa's shortest round-trip invariant text, "e", the exponent ("1.5e3").
  std::string RawValue() const;
  /// Reads a RawValue text (surrounding spaces allowed). A text that does not read logs an error and gives
  /// Zero.
  static BigNumber GetNumber(std::string_view text);

  /// Display text: the value within its thousands group, grouped digits with at most one decimal, and the
  /// group's suffix ("1.5K", "50K", "0.5", "-4").
  std::string ToString() const;

  friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
  friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
  friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
  /// Division by a zero mantissa logs an error and gives Zero.
  friend BigNumber operator/(const BigNumber& a, const BigNumber& b);

  /// Orders by value; unordered only when a mantissa is NaN (set through the public fields).
  friend std::partial_ordering operator<=>(const BigNumber& a, const BigNumber& b);
  /// Equal values are equal whatever their split: (5, 4) == (50, 3).
  friend bool operator==(const BigNumber& a, const BigNumber& b);

  /// mantissa × 10^power in double precision, with exact powers of ten up to 10^22 and no overflow in
  /// between; the shared scaling step of comparison, display and conversion (a sum scales down only, by
  /// the same division: ScaleDown).
  static double ScaleByPowerOfTen(double mantissa, std::int64_t power) {
    // By magnitude, unsigned: one table index whatever the sign.
    const std::uint64_t magnitude =
        power < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(power) : static_cast<std::uint64_t>(power);
    if (magnitude <= static_cast<std::uint64_t>(big_number_detail::kLargestTablePower)) {
      const double scale = big_number_detail::kPowersOfTen[magnitude];
      return power < 0 ? mantissa / scale : mantissa * scale;
    }
    return ScaleBeyondTable(mantissa, power);
  }

  /// The significant part; see the class comment for its range.
  double mantissa = 0.0;
  /// The power of ten.
  std::int32_t exponent = 0;

 private:
  /// mantissa in [1, 1000), NaN excluded, tested on the bits in one comparison: positive doubles order as
  /// their bit patterns do, and 1 and 1000 have their lowest 46 bits clear, so the upper bits decide.
  static bool InNormalRange(double mantissa) {
    constexpr int kDroppedBits = 46;
    constexpr std::uint64_t kLow = std::bit_cast<std::uint64_t>(1.0) >> kDroppedBits;
    constexpr std::uint64_t kHigh = std::bit_cast<std::uint64_t>(1000.0) >> kDroppedBits;
    static_assert(kLow << kDroppedBits == std::bit_cast<std::uint64_t>(1.0));
    static_assert(kHigh << kDroppedBits == std::bit_cast<std::uint64_t>(1000.0));
    return (std::bit_cast<std::uint64_t>(mantissa) >> kDroppedBits) - kLow < kHigh - kLow;
  }
  /// mantissa / 10^magnitude: the scaling of a sum's or difference's operand with the smaller exponent.
  /// Dividing by 10^0 leaves every mantissa as multiplying by it does, so this is ScaleByPowerOfTen(mantissa,
  /// -magnitude) without the choice between the two.
  static double ScaleDown(double mantissa, std::uint64_t magnitude) {
    if (magnitude <= static_cast<std::uint64_t>(big_number_detail::kLargestTablePower)) {
      return mantissa / big_number_detail::kPowersOfTen[magnitude];
    }
    return ScaleBeyondTable(mantissa, -static_cast<std::int64_t>(magnitude));
  }
  /// The general normalisation of the constructor. Static and by value, so that the inline constructor
  /// hands no address out and its stores stay in registers.
  static BigNumber Normalised(double mantissa, std::int64_t exponent);
  static double ScaleBeyondTable(double mantissa, std::int64_t power);
  struct RawTag {};
  constexpr BigNumber(RawTag, double rawMantissa, std::int32_t rawExponent)
      : mantissa(rawMantissa), exponent(rawExponent) {}
};

// A zero operand sits at exponent 0; scaling the other across that gap could lose a tiny value, so zeros
// take their own path. The product of the mantissas is neither below nor above zero exactly when one is
// zero or NaN (or it underflows): one test for the usual case, the exact ones only then.
inline BigNumber operator+(const BigNumber& a, const BigNumber& b) {
  if (!std::islessgreater(a.mantissa * b.mantissa, 0.0)) {
    if (a.mantissa == 0.0) return BigNumber(b.mantissa, b.exponent);
    if (b.mantissa == 0.0) return BigNumber(a.mantissa, a.exponent);
  }
  // The operand with the smaller exponent is scaled down onto the other's. Each side of the branch is
  // written out whole, so neither moves its operands into the other's registers; the gap, up to 2^32 - 1,
  // is exact in unsigned 32-bit arithmetic once the order is known.
  if (a.exponent > b.exponent) {
    const std::uint32_t gap = static_cast<std::uint32_t>(a.exponent) - static_cast<std::uint32_t>(b.exponent);
    return BigNumber(BigNumber::ScaleDown(b.mantissa, gap) + a.mantissa, a.exponent);
  }
  const std::uint32_t gap = static_cast<std::uint32_t>(b.exponent) - static_cast<std::uint32_t>(a.exponent);
  return BigNumber(BigNumber::ScaleDown(a.mantissa, gap) + b.mantissa, b.exponent);
}

inline BigNumber operator-(const BigNumber& a, const BigNumber& b) {
  if (!std::islessgreater(a.mantissa * b.mantissa, 0.0)) {
    if (b.mantissa == 0.0) return BigNumber(a.mantissa, a.exponent);
    if (a.mantissa == 0.0) return BigNumber(-b.mantissa, b.exponent);
  }
  if (a.exponent > b.exponent) {
    const std::uint32_t gap = static_cast<std::uint32_t>(a.exponent) - static_cast<std::uint32_t>(b.exponent);
    return BigNumber(a.mantissa - BigNumber::ScaleDown(b.mantissa, gap), a.exponent);
  }
  const std::uint32_t gap = static_cast<std::uint32_t>(b.exponent) - static_cast<std::uint32_t>(a.exponent);
  return BigNumber(BigNumber::ScaleDown(a.mantissa, gap) - b.mantissa, b.exponent);
}

inline BigNumber operator*(const BigNumber& a, const BigNumber& b) {
  return BigNumber(a.mantissa * b.mantissa, static_cast<std::int64_t>(a.exponent) + b.exponent);
}

inline std::partial_ordering operator<=>(const BigNumber& a, const BigNumber& b) {
  const std::int64_t gap = static_cast<std::int64_t>(a.exponent) - b.exponent;
  // Normal positive mantissas lie in [1, 1000), so three or more powers apart the exponents decide:
  // a ≥ 10^(b.exponent + 3) > b. The usual case, with no scaling at all.
  if (BigNumber::InNormalRange(a.mantissa) && BigNumber::InNormalRange(b.mantissa) && (gap >= 3 || gap <= -3))
    return gap > 0 ? std::partial_ordering::greater : std::partial_ordering::less;
  if (std::isnan(a.mantissa) || std::isnan(b.mantissa)) return std::partial_ordering::unordered;
  if (a.mantissa == 0.0 || b.mantissa == 0.0 || (a.mantissa < 0.0) != (b.mantissa < 0.0)) {
    return a.mantissa <=> b.mantissa;
  }
  // Same sign: lift the mantissa with the larger exponent by an exact power of ten instead of shrinking the
  // other by an inexact one, so that (5, 4) and (50, 3) meet at exactly 50. An overflow to infinity still
  // orders correctly, since the true product is then beyond every finite mantissa.
  if (gap >= 0) return BigNumber::ScaleByPowerOfTen(a.mantissa, gap) <=> b.mantissa;
  return a.mantissa <=> BigNumber::ScaleByPowerOfTen(b.mantissa, -gap);
}

inline bool operator==(const BigNumber& a, const BigNumber& b) { return (a <=> b) == 0; }

inline constexpr BigNumber BigNumber::Zero{BigNumber::RawTag{}, 0.0, 0};
inline constexpr BigNumber BigNumber::One{BigNumber::RawTag{}, 1.0, 0};

inline constexpr std::array<std::string_view, BigNumber::kSuffixCount> BigNumber::suffixes = {
    "",     "K",    "M",    "B",    "T",    "AA",   "BB",   "CC",   "DD",   "EE",   "FF",   "GG",   "HH",
    "II",   "JJ",   "KK",   "LL",   "MM",   "NN",   "OO",   "PP",   "QQ",   "RR",   "SS",   "TT",   "UU",
    "VV",   "WW",   "XX",   "YY",   "ZZ",   "AAA",  "BBB",  "CCC",  "DDD",  "EEE",  "FFF",  "GGG",  "HHH",
    "III",  "JJJ",  "KFC",  "LLL",  "MMM",  "NNN",  "OOO",  "PPP",  "QQQ",  "RRR",  "SSS",  "TTT",  "UUU",
    "VVV",  "WWW",  "XXX",  "YYY",  "ZZZ",  "AAAA", "BBBB", "CCCC", "DDDD", "EEEE", "FFFF", "GGGG", "HHHH",
    "IIII", "JJJJ", "KKKK", "LLLL", "MMMM", "NNNN", "OOOO", "PPPP", "QQQQ", "RRRR", "SSSS", "TTTT"};

}  // namespace game
