// Invariant-culture number text with .NET Core 3.0+ semantics: shortest round-trip floats, standard and custom formats.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

namespace text_detail {
/// An integer of any C++ type, as sign, magnitude and width (width matters for "X" of negatives).
struct IntegerValue {
  bool negative = false;
  std::uint64_t magnitude = 0;
  int bits = 64;
};

template <std::integral T>
constexpr IntegerValue ToIntegerValue(T value) {
  IntegerValue v;
  v.bits = static_cast<int>(sizeof(T) * 8);
  if constexpr (std::is_signed_v<T>) {
    v.negative = value < 0;
    auto wide = static_cast<std::int64_t>(value);
    v.magnitude = v.negative ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide);
  } else {
    v.magnitude = static_cast<std::uint64_t>(value);
  }
  return v;
}

std::string FormatInteger(IntegerValue value, std::string_view spec);
}  // namespace text_detail

/// Shortest text that reads back as the same value: "0.1", "100", "1E+07" (float) / "1E+15" (double),
/// "1E-05", "-0", "NaN", "Infinity", "-Infinity".
std::string ToString(float value);
std::string ToString(double value);
/// "True" / "False", as .NET prints them.
std::string ToString(bool value);
/// Plain decimal digits with a leading '-' for negatives.
template <std::integral T>
requires(!std::same_as<T, bool>) std::string ToString(T value) {
  return text_detail::FormatInteger(text_detail::ToIntegerValue(value), {});
}

/// Formats with a .NET numeric format string in the invariant culture:
/// - "" or "R": the shortest round-trip text (ToString above);
/// - standard "Xn" with a case-insensitive letter and optional precision n (0..999): N (grouped, default 2
///   decimals), F (default 2), E (default 6, "1.234560E+003"), G (n significant digits), P ("12.34 %"),
///   C ("¤1,234.00"), and for integers only D (minimum digits) and X (hex, two's complement for negatives);
/// - anything else is a custom format: 0 # . , % ‰ E+0 '\' "..." '...' and up to three ';' sections
///   (positive;negative;zero). Doubles are first rounded to 15 significant digits (floats 7), as in .NET.
/// Rounding is half away from zero on the exact binary value. A bad format logs an error and gives the
/// default text.
std::string FormatNumber(double value, std::string_view spec);
std::string FormatNumber(float value, std::string_view spec);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string FormatNumber(T value, std::string_view spec) {
  return text_detail::FormatInteger(text_detail::ToIntegerValue(value), spec);
}

}  // namespace engine
