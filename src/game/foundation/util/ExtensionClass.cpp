// Value conversion out of text-keyed maps, gem prices of waiting time and level order.
#include "game/foundation/util/ExtensionClass.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/text/Format.h"

#include "game/foundation/util/Utility.h"

namespace game {

namespace extension_detail {

namespace {

// Converts loosely typed JSON values into bools, whole numbers, doubles and text, and holds
// separate helpers for gem prices, level order, clamping and title filtering. Each converter
// branches on the JSON type, sends text through the trimming parsers, and reports failure by
// returning false with `out` untouched. The FindItem overloads give map lookups one form, with
// null for both a missing map and a missing key. Nothing here keeps state between calls.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Folds only ASCII letters, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Sign and magnitude are kept apart so that the full unsigned 64-bit range and negative numbers
// both fit one result. `out` is written only after the whole text has parsed.
bool ParseWholeText(std::string_view text, WholeNumber& out) {
  text = Trimmed(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  bool negative = false;
  if (text.starts_with('-')) {
    negative = true;
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // Rejects trailing characters and overflow: "12.5" stops at the dot and fails, as does anything
  // above 2^64 - 1.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  // "-0" becomes plain zero, so a zero never carries the negative flag.
  out.negative = negative && magnitude != 0;
  out.magnitude = magnitude;
  return true;
}

bool ParseDoubleText(std::string_view text, double& out) {
  text = Trimmed(text);
  // std::from_chars does not accept a leading plus, so it is removed first.
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return false;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool WholeFromDouble(double value, WholeNumber& out) {
  if (!std::isfinite(value)) return false;
  // Half to even, as the general conversion of a fractional number to a whole one rounds.
  const double rounded = std::nearbyint(value);
  const double magnitude = std::fabs(rounded);
  // Casting a double of 2^64 or more to a 64-bit unsigned integer is undefined, so such values
  // fail before the cast.
  if (magnitude >= 18446744073709551616.0) return false;  // 2^64
  out.negative = rounded < 0;
  out.magnitude = static_cast<std::uint64_t>(magnitude);
  return true;
}

}  // namespace

bool ToBool(const nlohmann::json& value, bool& out) {
  if (value.is_boolean()) {
    out = value.get<bool>();
    return true;
  }
  if (value.is_number()) {
    out = value.get<double>() != 0.0;
    return true;
  }
  if (value.is_string()) {
    // Text is tried as a word first and then as a number: " TRUE " gives true, "0.0" gives false,
    // "2" gives true, and "yes" fails.
    const std::string_view text = Trimmed(value.get_ref<const std::string&>());
    if (EqualsIgnoringCase(text, "true")) return out = true, true;
    if (EqualsIgnoringCase(text, "false")) return out = false, true;
    double number = 0;
    if (ParseDoubleText(text, number)) return out = number != 0.0, true;
  }
  return false;
}

bool ToWhole(const nlohmann::json& value, WholeNumber& out) {
  // Must come before the integer test, which is also true for unsigned values; reading one above
  // the signed 64-bit maximum as signed would change it.
  if (value.is_number_unsigned()) {
    out = {false, value.get<std::uint64_t>()};
    return true;
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    out.negative = number < 0;
    // Negating in unsigned arithmetic avoids signed overflow for the lowest value: -2^63 yields
    // the magnitude 2^63.
    out.magnitude = number < 0 ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    return true;
  }
  // A JSON number with a fraction is rounded, so 2.5 becomes 2, while the text "2.5" fails in
  // ParseWholeText.
  if (value.is_number_float()) return WholeFromDouble(value.get<double>(), out);
  if (value.is_boolean()) {
    out = {false, value.get<bool>() ? 1u : 0u};
    return true;
  }
  if (value.is_string()) return ParseWholeText(value.get_ref<const std::string&>(), out);
  return false;
}

bool ToDouble(const nlohmann::json& value, double& out) {
  if (value.is_number()) {
    // Integers beyond 2^53 may lose their last digits here; ToWhole keeps them exact.
    out = value.get<double>();
    return true;
  }
  if (value.is_boolean()) {
    out = value.get<bool>() ? 1.0 : 0.0;
    return true;
  }
  if (value.is_string()) return ParseDoubleText(value.get_ref<const std::string&>(), out);
  return false;
}

bool ToText(const nlohmann::json& value, std::string& out) {
  if (value.is_string()) {
    out = value.get<std::string>();
  } else if (value.is_number_unsigned()) {
    out = engine::ToString(value.get<std::uint64_t>());
  } else if (value.is_number_integer()) {
    out = engine::ToString(value.get<std::int64_t>());
  } else if (value.is_number_float()) {
    out = engine::ToString(value.get<double>());
  } else if (value.is_boolean()) {
    out = engine::ToString(value.get<bool>());
  } else if (value.is_null() || value.is_discarded()) {
    // Null counts as unconvertible rather than as empty text.
    return false;
  } else {
    // Arrays and objects come out as compact JSON text.
    out = value.dump();
  }
  return true;
}

// Cannot report failure as ToText does: null gives the text "null". Strings are returned directly
// because dump would add quotes and escapes.
std::string TextForm(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// The result points into the map, so it is valid only while that entry exists.
const nlohmann::json* FindItem(const nlohmann::json* map, std::string_view key) {
  if (map == nullptr || !map->is_object()) return nullptr;
  const auto it = map->find(key);
  return it == map->end() ? nullptr : &*it;
}

const nlohmann::json* FindItem(const std::map<std::string, nlohmann::json>* map, std::string_view key) {
  if (map == nullptr) return nullptr;
  // The map's default comparator takes only std::string keys, so the view is copied for the
  // lookup.
  const auto it = map->find(std::string(key));
  return it == map->end() ? nullptr : &it->second;
}

const nlohmann::json* FindItem(const std::unordered_map<std::string, nlohmann::json>* map, std::string_view key) {
  if (map == nullptr) return nullptr;
  const auto it = map->find(std::string(key));
  return it == map->end() ? nullptr : &it->second;
}

void LogUnconvertible(std::string_view operation, std::string_view key, std::string_view typeName) {
  engine::Log::Warning(engine::Format("ExtensionClass.{0}: value under \"{1}\" is not a {2}; using the default.",
                                      operation, key, typeName));
}

}  // namespace extension_detail

// Prices the first hour at one rate and the time beyond it at a lower one, rounding up to whole
// gems. 10 minutes: 600 * 0.01067 = 6.4, so 7 gems. 2 hours: 39 + ceil(3600 * 0.0072 = 25.92) =
// 65.
std::int32_t ExtensionClass::GetGemsCount(engine::TimeSpan remaining) {
  constexpr float kGemsPerSecondFirstHour = 0.01067f;
  constexpr float kGemsPerSecondLater = 0.0072f;
  // Equals the first branch at its limit, ceil(3600 * 0.01067 = 38.4) = 39, so the price does not
  // drop past the hour; change it together with the first rate.
  constexpr double kGemsForFirstHour = 39;
  const double totalSeconds = remaining.TotalSeconds();
  double gems = 0;
  if (remaining.TotalMinutes() <= 60) {
    gems = std::ceil(static_cast<double>(static_cast<float>(totalSeconds) * kGemsPerSecondFirstHour));
  } else {
    gems = kGemsForFirstHour +
           std::ceil(static_cast<double>(static_cast<float>(totalSeconds - 3600) * kGemsPerSecondLater));
  }
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  // A very long span can exceed the int range, and casting such a double would be undefined, so
  // the price is capped first.
  if (gems > kMax || gems < kMin) {
    engine::Log::Warning(engine::Format("ExtensionClass.GetGemsCount: {0} gems do not fit an int; saturated.",
                                        engine::FormatNumber(gems, "F0")));
    return gems > 0 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(gems);
}

CompareLevelResult ExtensionClass::CompareLevel(const Level& level, const Level& compareLevel) {
  const auto key = [](const Level& l) {
    // Packs the parts into one number: world 1, area 2, level 3 gives 1002003. The order holds
    // only while area and level stay within 0..999. 64 bits are needed because world 2148 alone
    // would overflow 32.
    return static_cast<std::int64_t>(l.world) * 1'000'000 + static_cast<std::int64_t>(l.area) * 1'000 + l.level;
  };
  // The result describes `level` relative to `compareLevel`: Grater means `level` comes later.
  if (key(compareLevel) < key(level)) return CompareLevelResult::Grater;
  if (key(level) < key(compareLevel)) return CompareLevelResult::Lesser;
  return CompareLevelResult::Equal;
}

glm::vec3 ExtensionClass::Clamp(glm::vec3 value, glm::vec3 min, glm::vec3 max) {
  glm::vec3 out;
  // Each axis is clamped on its own. The minimum is tested first, so it wins for a value below
  // both bounds if they are swapped.
  for (int i = 0; i < 3; ++i) out[i] = value[i] < min[i] ? min[i] : (value[i] > max[i] ? max[i] : value[i]);
  return out;
}

// Keeps ASCII letters, digits, underscore, dot and space: "Gold_2: Win!" gives "Gold_2 Win". The
// bytes of other UTF-8 characters all fall outside these ranges, so such characters vanish whole.
std::string ExtensionClass::GetEventTitle(std::string_view notificationIntentData) {
  std::string out;
  out.reserve(notificationIntentData.size());
  for (const char c : notificationIntentData) {
    const bool kept =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == ' ';
    if (kept) out += c;
  }
  return out;
}

float ExtensionClass::GetAnimationLength(const engine::Animator* animator, std::string_view clipName) {
  return Utility::GetAnimatorClipLength(animator, clipName);
}

}  // namespace game
