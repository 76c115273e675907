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

// Correctly rounded powers of ten; 10^0 to 10^22 are exact in a double, so scaling by them rounds once.
constexpr double kPowersOfTen[] = {
    1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9,
    1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
    1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29,
    1e30, 1e31, 1e32, 1e33, 1e34, 1e35, 1e36, 1e37, 1e38, 1e39,
    1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49,
    1e50, 1e51, 1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59,
    1e60, 1e61, 1e62, 1e63, 1e64, 1e65, 1e66, 1e67, 1e68, 1e69,
    1e70, 1e71, 1e72, 1e73, 1e74, 1e75, 1e76, 1e77, 1e78, 1e79,
    1e80, 1e81, 1e82, 1e83, 1e84, 1e85, 1e86, 1e87, 1e88, 1e89,
    1e90, 1e91, 1e92, 1e93, 1e94, 1e95, 1e96, 1e97, 1e98, 1e99,
    1e100, 1e101, 1e102, 1e103, 1e104, 1e105, 1e106, 1e107, 1e108, 1e109,
    1e110, 1e111, 1e112, 1e113, 1e114, 1e115, 1e116, 1e117, 1e118, 1e119,
    1e120, 1e121, 1e122, 1e123, 1e124, 1e125, 1e126, 1e127, 1e128, 1e129,
    1e130, 1e131, 1e132, 1e133, 1e134, 1e135, 1e136, 1e137, 1e138, 1e139,
    1e140, 1e141, 1e142, 1e143, 1e144, 1e145, 1e146, 1e147, 1e148, 1e149,
    1e150, 1e151, 1e152, 1e153, 1e154, 1e155, 1e156, 1e157, 1e158, 1e159,
    1e160, 1e161, 1e162, 1e163, 1e164, 1e165, 1e166, 1e167, 1e168, 1e169,
    1e170, 1e171, 1e172, 1e173, 1e174, 1e175, 1e176, 1e177, 1e178, 1e179,
    1e180, 1e181, 1e182, 1e183, 1e184, 1e185, 1e186, 1e187, 1e188, 1e189,
    1e190, 1e191, 1e192, 1e193, 1e194, 1e195, 1e196, 1e197, 1e198, 1e199,
    1e200, 1e201, 1e202, 1e203, 1e204, 1e205, 1e206, 1e207, 1e208, 1e209,
    1e210, 1e211, 1e212, 1e213, 1e214, 1e215, 1e216, 1e217, 1e218, 1e219,
    1e220, 1e221, 1e222, 1e223, 1e224, 1e225, 1e226, 1e227, 1e228, 1e229,
    1e230, 1e231, 1e232, 1e233, 1e234, 1e235, 1e236, 1e237, 1e238, 1e239,
    1e240, 1e241, 1e242, 1e243, 1e244, 1e245, 1e246, 1e247, 1e248, 1e249,
    1e250, 1e251, 1e252, 1e253, 1e254, 1e255, 1e256, 1e257, 1e258, 1e259,
    1e260, 1e261, 1e262, 1e263, 1e264, 1e265, 1e266, 1e267, 1e268, 1e269,
    1e270, 1e271, 1e272, 1e273, 1e274, 1e275, 1e276, 1e277, 1e278, 1e279,
    1e280, 1e281, 1e282, 1e283, 1e284, 1e285, 1e286, 1e287, 1e288, 1e289,
    1e290, 1e291, 1e292, 1e293, 1e294, 1e295, 1e296, 1e297, 1e298, 1e299,
    1e300, 1e301, 1e302, 1e303, 1e304, 1e305, 1e306, 1e307, 1e308,
};
constexpr int kLargestTablePower = 308;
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

BigNumber::BigNumber(double mantissa, std::int64_t exponent) {
  if (!std::isfinite(mantissa)) {
    engine::Log::Error(engine::Format("BigNumber: mantissa {0} is not finite; using 0", mantissa));
    return;
  }
  if (mantissa == 0.0) return;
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
    return;
  }
  this->mantissa = m;
  this->exponent = static_cast<std::int32_t>(e);
}

double BigNumber::ScaleByPowerOfTen(double mantissa, std::int64_t power) {
  if (power >= -kLargestTablePower && power <= kLargestTablePower) {
    return power >= 0 ? mantissa * kPowersOfTen[power] : mantissa / kPowersOfTen[-power];
  }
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

// The display of a positive value `scaled` below 1000 inside thousands group `index`, or false when the
// general formatter must do it (values that show as zero, grouped digits). Exactly what "N0"/"N1"
// print, without asking for every exact digit: the double is M × 2^e with a 53-bit M, so the value
// × 10 is the integer 10·M shifted right, and the bits shifted out decide the tenth, half away from
// zero. A value that rounds up to 1000 carries into the next group ("1M", not "1,000.0K") when
// `carry` allows and a next suffix exists.
bool FormatWithinGroup(double scaled, bool whole, int index, bool carry, std::string& out) {
  if (!(scaled > 0.0 && scaled < 1000.0)) return false;
  std::uint64_t tenths = 0;
  if (whole) {
    tenths = static_cast<std::uint64_t>(std::nearbyint(scaled)) * 10;
  } else {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &scaled, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) return false;  // subnormal: shows as zero anyway
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;  // scaled = significand / 2^shift; 42 ≤ shift for scaled < 1000
    if (shift > 63) return false;     // far below a tenth
    const std::uint64_t times10 = significand * 10;  // below 2^57: exact
    tenths = (times10 >> shift) + ((times10 >> (shift - 1)) & 1);
  }
  if (tenths == 0) return false;
  if (tenths >= 10000) {
    if (!carry || index >= BigNumber::kSuffixCount - 1) return false;
    ++index;
    tenths = 10;
    whole = true;
  }
  char buffer[16];
  char* p = buffer;
  const auto units = static_cast<unsigned>(tenths / 10);
  if (units >= 100) *p++ = static_cast<char>('0' + units / 100);
  if (units >= 10) *p++ = static_cast<char>('0' + units / 10 % 10);
  *p++ = static_cast<char>('0' + units % 10);
  if (!whole) {
    *p++ = '.';
    *p++ = static_cast<char>('0' + tenths % 10);
  }
  const std::string_view suffix = BigNumber::suffixes[static_cast<std::size_t>(index)];
  out.reserve(static_cast<std::size_t>(p - buffer) + suffix.size());
  out.append(buffer, p);
  out.append(suffix);
  return true;
}

}  // namespace

std::string BigNumber::ToString() const {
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
  const bool whole = std::fabs(scaled - std::nearbyint(scaled)) <= tolerance;
  std::string text;
  if (FormatWithinGroup(scaled, whole, index, exponent >= 0, text)) return text;
  text = engine::FormatNumber(scaled, whole ? "N0" : "N1");
  text += suffixes[static_cast<std::size_t>(index)];
  return text;
}

BigNumber operator+(const BigNumber& a, const BigNumber& b) {
  // A zero operand sits at exponent 0; scaling the other across that gap could lose a tiny value.
  if (a.mantissa == 0.0) return BigNumber(b.mantissa, b.exponent);
  if (b.mantissa == 0.0) return BigNumber(a.mantissa, a.exponent);
  const std::int64_t gap = static_cast<std::int64_t>(a.exponent) - b.exponent;
  if (gap > 0) return BigNumber(BigNumber::ScaleByPowerOfTen(b.mantissa, -gap) + a.mantissa, a.exponent);
  return BigNumber(BigNumber::ScaleByPowerOfTen(a.mantissa, gap) + b.mantissa, b.exponent);
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
  if (b.mantissa == 0.0) return BigNumber(a.mantissa, a.exponent);
  if (a.mantissa == 0.0) return BigNumber(-b.mantissa, b.exponent);
  const std::int64_t gap = static_cast<std::int64_t>(a.exponent) - b.exponent;
  if (gap > 0) return BigNumber(a.mantissa - BigNumber::ScaleByPowerOfTen(b.mantissa, -gap), a.exponent);
  return BigNumber(BigNumber::ScaleByPowerOfTen(a.mantissa, gap) - b.mantissa, b.exponent);
}

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
  return BigNumber(a.mantissa * b.mantissa, static_cast<std::int64_t>(a.exponent) + b.exponent);
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
  if (b.mantissa == 0.0) {
    engine::Log::Error(engine::Format("BigNumber: division of {0} by zero; result is 0", a.RawValue()));
    return BigNumber::Zero;
  }
  return BigNumber(a.mantissa / b.mantissa, static_cast<std::int64_t>(a.exponent) - b.exponent);
}

std::partial_ordering operator<=>(const BigNumber& a, const BigNumber& b) {
  if (std::isnan(a.mantissa) || std::isnan(b.mantissa)) return std::partial_ordering::unordered;
  if (a.mantissa == 0.0 || b.mantissa == 0.0 || (a.mantissa < 0.0) != (b.mantissa < 0.0)) {
    return a.mantissa <=> b.mantissa;
  }
  // Same sign: lift the mantissa with the larger exponent by an exact power of ten instead of shrinking the
  // other by an inexact one, so that (5, 4) and (50, 3) meet at exactly 50. An overflow to infinity still
  // orders correctly, since the true product is then beyond every finite mantissa.
  const std::int64_t gap = static_cast<std::int64_t>(a.exponent) - b.exponent;
  if (gap >= 0) return BigNumber::ScaleByPowerOfTen(a.mantissa, gap) <=> b.mantissa;
  return a.mantissa <=> BigNumber::ScaleByPowerOfTen(b.mantissa, -gap);
}

bool operator==(const BigNumber& a, const BigNumber& b) { return (a <=> b) == 0; }

}  // namespace game
