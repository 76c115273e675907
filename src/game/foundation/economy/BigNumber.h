// Coin amounts beyond float range: a double mantissa times ten to an int exponent, with display suffixes.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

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
  BigNumber(double mantissa, std::int64_t exponent);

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
  /// between; the shared scaling step of arithmetic, comparison and conversion.
  static double ScaleByPowerOfTen(double mantissa, std::int64_t power);

  /// The significant part; see the class comment for its range.
  double mantissa = 0.0;
  /// The power of ten.
  std::int32_t exponent = 0;

 private:
  struct RawTag {};
  constexpr BigNumber(RawTag, double rawMantissa, std::int32_t rawExponent)
      : mantissa(rawMantissa), exponent(rawExponent) {}
};

inline constexpr BigNumber BigNumber::Zero{BigNumber::RawTag{}, 0.0, 0};
inline constexpr BigNumber BigNumber::One{BigNumber::RawTag{}, 1.0, 0};

inline constexpr std::array<std::string_view, BigNumber::kSuffixCount> BigNumber::suffixes = {
    "",    "K",    "M",    "B",    "T",    "AA",   "BB",   "CC",   "DD",   "EE",   "FF",   "GG",   "HH",
    "II",  "JJ",   "KK",   "LL",   "MM",   "NN",   "OO",   "PP",   "QQ",   "RR",   "SS",   "TT",   "UU",
    "VV",  "WW",   "XX",   "YY",   "ZZ",   "AAA",  "BBB",  "CCC",  "DDD",  "EEE",  "FFF",  "GGG",  "HHH",
    "III", "JJJ",  "KFC",  "LLL",  "MMM",  "NNN",  "OOO",  "PPP",  "QQQ",  "RRR",  "SSS",  "TTT",  "UUU",
    "VVV", "WWW",  "XXX",  "YYY",  "ZZZ",  "AAAA", "BBBB", "CCCC", "DDDD", "EEEE", "FFFF", "GGGG", "HHHH",
    "IIII", "JJJJ", "KKKK", "LLLL", "MMMM", "NNNN", "OOOO", "PPPP", "QQQQ", "RRRR", "SSSS", "TTTT"};

}  // namespace game
