// Normalisation, arithmetic, value comparison, stored text and display of BigNumber.
#include "game/foundation/economy/BigNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"

namespace game {

namespace {

using big_number_detail::kLargestTablePower;
using big_number_detail::kPowersOfTen;
// Beyond this power every finite non-zero double over- or underflows, so larger powers change nothing.
constexpr std::int64_t kPowerLimit = 800;
// Below this a mantissa is first lifted by 10^300 so that the thousands steps stay inside the table.
constexpr double kTinyMantissa = 1e-300;
constexpr int kTinyLift = 300;
constexpr int kLargestSuffixIndex = BigNumber::kSuffixCount - 1;
// A display value this close to a whole number (relative, float precision) shows without decimals, so
// amounts that passed through a float do not read "123.0". Capped well below the 0.05 that "N1" rounds
// away, so a real tenth is never hidden.
constexpr double kWholeRelativeTolerance = 1e-6;
constexpr double kWholeAbsoluteCap = 0.01;
// Values below half a tenth show as zero in "N1".
constexpr double kDisplayPrecision = 0.05;

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kSpaces);
  return text.substr(first, last - first + 1);
}

// A leading '+' is accepted as the invariant culture does; from_chars itself rejects it.
std::string_view SkipPlus(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <typename T>
bool ReadWhole(std::string_view text, T& out) {
  text = SkipPlus(Trim(text));
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  std::from_chars_result result{};
  if constexpr (std::is_floating_point_v<T>) {
    result = std::from_chars(text.data(), end, out, std::chars_format::general);
  } else {
    result = std::from_chars(text.data(), end, out);
  }
  return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

BigNumber BigNumber::Normalised(double mantissa, std::int64_t exponent) {
  if (!std::isfinite(mantissa)) {
    engine::Log::Error(engine::Format("BigNumber: mantissa {0} is not finite; using 0", mantissa));
    return Zero;
  }
  if (mantissa == 0.0) return Zero;
  double m = mantissa;
  std::int64_t e = exponent;
  if (m >= 1000.0) {
    // One division by an exact power rounds once, where dividing by 1000 step by step would round each time.
    int steps = 0;
    while (3 * (steps + 1) <= kLargestTablePower && m >= kPowersOfTen[3 * (steps + 1)]) ++steps;
    m /= kPowersOfTen[3 * steps];
    e += 3 * steps;
    if (m >= 1000.0) {  // the quotient rounded up to 1000
      m /= 1000.0;
      e += 3;
    }
  } else if (m < 1.0 && m > 0.0) {
    if (m < kTinyMantissa) {
      m *= kPowersOfTen[kTinyLift];
      e -= kTinyLift;
    }
    int steps = 1;
    while (3 * steps < kLargestTablePower && m * kPowersOfTen[3 * steps] < 1.0) ++steps;
    m *= kPowersOfTen[3 * steps];
    e -= 3 * steps;
    if (m >= 1000.0) {
      m /= 1000.0;
      e += 3;
    }
  }
  if (e > std::numeric_limits<std::int32_t>::max()) {
    engine::Log::Warning(engine::Format("BigNumber: exponent {0} is too large; held at {1}", e,
                                        std::numeric_limits<std::int32_t>::max()));
    e = std::numeric_limits<std::int32_t>::max();
  } else if (e < std::numeric_limits<std::int32_t>::min()) {
    engine::Log::Warning(engine::Format("BigNumber: exponent {0} is too small; using 0", e));
    return Zero;
  }
  return BigNumber(RawTag{}, m, static_cast<std::int32_t>(e));
}

double BigNumber::ScaleBeyondTable(double mantissa, std::int64_t power) {
  if (mantissa == 0.0 || !std::isfinite(mantissa)) return mantissa;
  power = std::clamp(power, -kPowerLimit, kPowerLimit);
  // At most two chunks each way; a result that fits a double is never lost to an early overflow.
  while (power > kLargestTablePower) {
    mantissa *= kPowersOfTen[kLargestTablePower];
    power -= kLargestTablePower;
  }
  while (power < -kLargestTablePower) {
    mantissa /= kPowersOfTen[kLargestTablePower];
    power += kLargestTablePower;
  }
  return power >= 0 ? mantissa * kPowersOfTen[power] : mantissa / kPowersOfTen[-power];
}

std::string BigNumber::RawValue() const { return engine::Format("{0}e{1}", mantissa, exponent); }

BigNumber BigNumber::GetNumber(std::string_view text) {
  const std::size_t split = text.find('e');
  double m = 0.0;
  std::int32_t e = 0;
  if (split == std::string_view::npos || !ReadWhole(text.substr(0, split), m) || !std::isfinite(m) ||
      !ReadWhole(text.substr(split + 1), e)) {
    engine::Log::Error(engine::Format("BigNumber: cannot read \"{0}\" as a number; using 0", text));
    return Zero;
  }
  return BigNumber(m, e);
}

namespace {

// std::nearbyint in the default rounding mode (to nearest, ties to even), which the game never changes,
// without the library call that a plain x86-64 build makes of it: below 2^52 adding 2^52 rounds to a
// whole number, and subtracting it again is exact; from 2^52 on every double is whole already.
double RoundToNearestEven(double value) {
  constexpr double kTwoTo52 = 4503599627370496.0;
  const double magnitude = std::fabs(value);
  if (!(magnitude < kTwoTo52)) return value;  // whole, infinite or NaN
  return std::copysign((magnitude + kTwoTo52) - kTwoTo52, value);
}

// Writes the display of a positive value `scaled` below 1000 inside thousands group `index` to `out` and
// gives its length, or 0 when the general formatter must do it (values that show as zero, grouped
// digits). Exactly what "N0"/"N1" print, without asking for every exact digit: the double is M × 2^e
// with a 53-bit M, so the value × 10 is the integer 10·M shifted right, and the bits shifted out decide
// the tenth, half away from zero. A value that rounds up to 1000 carries into the next group ("1M",
// not "1,000.0K") when `carry` allows and a next suffix exists.
std::size_t FormatWithinGroup(double scaled, double nearest, bool whole, int index, bool carry, char* out) {
  if (!(scaled > 0.0 && scaled < 1000.0)) return 0;
  std::uint64_t tenths = 0;
  if (whole) {
    tenths = static_cast<std::uint64_t>(nearest) * 10;
  } else {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &scaled, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) return 0;  // subnormal: shows as zero anyway
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;                 // scaled = significand / 2^shift; 42 ≤ shift for scaled < 1000
    if (shift > 63) return 0;                        // far below a tenth
    const std::uint64_t times10 = significand * 10;  // below 2^57: exact
    tenths = (times10 >> shift) + ((times10 >> (shift - 1)) & 1);
  }
  if (tenths == 0) return 0;
  if (tenths >= 10000) {
    if (!carry || index >= BigNumber::kSuffixCount - 1) return 0;
    ++index;
    tenths = 10;
    whole = true;
  }
  char* p = out;
  const auto units = static_cast<unsigned>(tenths / 10);
  if (units >= 100) *p++ = static_cast<char>('0' + units / 100);
  if (units >= 10) *p++ = static_cast<char>('0' + units / 10 % 10);
  *p++ = static_cast<char>('0' + units % 10);
  if (!whole) {
    *p++ = '.';
    *p++ = static_cast<char>('0' + tenths % 10);
  }
  for (const char letter : BigNumber::suffixes[static_cast<std::size_t>(index)]) *p++ = letter;
  return static_cast<std::size_t>(p - out);
}

}  // namespace

std::string BigNumber::ToString() const {
  // A residue that the tenths would round to nothing (an exact spend through floats leaves one)
  // reads as a plain zero, without a sign or a suffix.
  if (std::fabs(ScaleByPowerOfTen(mantissa, exponent)) < kDisplayPrecision) return "0";
  int index = 0;
  double scaled = 0.0;
  if (exponent >= 0) {
    index = std::min(exponent / 3, kLargestSuffixIndex);
    scaled = ScaleByPowerOfTen(mantissa, exponent % 3);
  } else {
    // Below the first thousands group the value is shown as it is (0.5, 0.25), with no suffix.
    scaled = ScaleByPowerOfTen(mantissa, exponent);
  }
  scaled += 0.0;  // a negative zero would print "-0"
  const double tolerance = std::min(std::fabs(scaled) * kWholeRelativeTolerance, kWholeAbsoluteCap);
  const double nearest = RoundToNearestEven(scaled);
  const bool whole = std::fabs(scaled - nearest) <= tolerance;
  // Three digits, a point, a tenth and the longest suffix: the text is built once, in place.
  char buffer[16];
  static_assert([] {
    std::size_t longest = 0;
    for (const std::string_view suffix : suffixes) longest = std::max(longest, suffix.size());
    return std::size_t{3 + 2} + longest <= sizeof buffer;
  }());
  const std::size_t length = FormatWithinGroup(scaled, nearest, whole, index, exponent >= 0, buffer);
  if (length > 0) return std::string(buffer, length);
  std::string text = engine::FormatNumber(scaled, whole ? "N0" : "N1");
  text += suffixes[static_cast<std::size_t>(index)];
  return text;
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
  if (b.mantissa == 0.0) {
    engine::Log::Error(engine::Format("BigNumber: division of {0} by zero; result is 0", a.RawValue()));
    return BigNumber::Zero;
  }
  return BigNumber(a.mantissa / b.mantissa, static_cast<std::int64_t>(a.exponent) - b.exponent);
}

}  // namespace game
