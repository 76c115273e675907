// Value conversion out of text-keyed maps (saved cell data, remote settings), gem prices of waiting time, levels.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/time/TimeSpan.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

enum class CompareLevelResult : std::int32_t { Equal = 0, Lesser = 1, Grater = 2 };

/// A place in the game's progression; every field is 1 when made without arguments.
struct Level {
  std::int32_t world = 1;
  std::int32_t area = 1;
  std::int32_t level = 1;

  Level() = default;
  Level(std::int32_t worldValue, std::int32_t areaValue, std::int32_t levelValue)
      : world(worldValue), area(areaValue), level(levelValue) {}

  /// Overwrites the three fields from `other`.
  void Copy(const Level& other) { *this = other; }
  /// A new record with the same three values.
  Level Clone() const { return *this; }

  friend bool operator==(const Level&, const Level&) = default;
};

namespace extension_detail {

/// A whole number of any size and sign, so every integer type can be range-checked without overflow.
struct WholeNumber {
  bool negative = false;
  std::uint64_t magnitude = 0;
};

// General conversion of one stored value; false when the value cannot become the requested kind.
// Numbers become booleans by being non-zero; texts are read as numbers or as "true"/"false" (any case);
// a fractional number becomes a whole number by rounding half to even.
bool ToBool(const nlohmann::json& value, bool& out);
bool ToWhole(const nlohmann::json& value, WholeNumber& out);
bool ToDouble(const nlohmann::json& value, double& out);
bool ToText(const nlohmann::json& value, std::string& out);
/// The value's text form: a text as it is, anything else as compact JSON.
std::string TextForm(const nlohmann::json& value);
/// The value under `key`, or nullptr when the map is absent or lacks the key.
const nlohmann::json* FindItem(const nlohmann::json* map, std::string_view key);
const nlohmann::json* FindItem(const std::map<std::string, nlohmann::json>* map, std::string_view key);
const nlohmann::json* FindItem(const std::unordered_map<std::string, nlohmann::json>* map, std::string_view key);
/// One warning line naming the key and the requested kind.
void LogUnconvertible(std::string_view operation, std::string_view key, std::string_view typeName);

template <class T>
concept JsonReadable = requires(const nlohmann::json& j, T& t) {
  j.get_to(t);
};

template <class T>
bool FitWhole(const WholeNumber& whole, T& out) {
  if (!whole.negative) {
    if (!std::in_range<T>(whole.magnitude)) return false;
    out = static_cast<T>(whole.magnitude);
    return true;
  }
  if constexpr (std::is_signed_v<T>) {
    constexpr auto kMinMagnitude = static_cast<std::uint64_t>(1) << 63;
    if (whole.magnitude > kMinMagnitude) return false;
    const std::int64_t value = whole.magnitude == kMinMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                                : -static_cast<std::int64_t>(whole.magnitude);
    if (!std::in_range<T>(value)) return false;
    out = static_cast<T>(value);
    return true;
  } else {
    return false;
  }
}

/// General conversion to T: bool, any integer or enum (range-checked), float/double, std::string, or a type
/// nlohmann can read.
template <class T>
bool Convert(const nlohmann::json& value, T& out) {
  if (value.is_null()) return false;
  if constexpr (std::is_same_v<T, bool>) {
    return ToBool(value, out);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!Convert(value, raw)) return false;
    out = static_cast<T>(raw);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    WholeNumber whole;
    return ToWhole(value, whole) && FitWhole(whole, out);
  } else if constexpr (std::is_floating_point_v<T>) {
    double number = 0;
    if (!ToDouble(value, number)) return false;
    // Beyond T's range the value becomes infinity of its sign rather than an undefined conversion.
    constexpr double kLargest = static_cast<double>(std::numeric_limits<T>::max());
    if (number > kLargest) {
      out = std::numeric_limits<T>::infinity();
    } else if (number < -kLargest) {
      out = -std::numeric_limits<T>::infinity();
    } else {
      out = static_cast<T>(number);
    }
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ToText(value, out);
  } else if constexpr (JsonReadable<T>) {
    try {
      T result{};
      value.get_to(result);
      out = std::move(result);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  } else {
    static_assert(JsonReadable<T>, "Convert: T needs from_json or must be a number, bool or string");
    return false;
  }
}

/// The value's text form read as JSON into T, else the general conversion of the value itself.
template <class T>
bool CastThroughJson(const nlohmann::json& value, T& out) {
  if (value.is_null()) return false;
  const nlohmann::json parsed = nlohmann::json::parse(TextForm(value), nullptr, false);
  if (!parsed.is_discarded() && Convert(parsed, out)) return true;
  return Convert(value, out);
}

template <class T>
std::string_view TypeName() {
  if constexpr (std::is_same_v<T, bool>) return "bool";
  else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) return "integer";
  else if constexpr (std::is_floating_point_v<T>) return "number";
  else if constexpr (std::is_same_v<T, std::string>) return "text";
  else return "record";
}

}  // namespace extension_detail

/// Stateless helpers over text-keyed maps of JSON values, gem prices and levels. The maps may be a JSON object,
/// a std::map or a std::unordered_map from text to nlohmann::json; an absent map is a null pointer.
class ExtensionClass {
 public:
  /// The map is present and has `key` (even when the value stored there is null).
  template <class Map>
  static bool ContainsItem(const Map* map, std::string_view key) {
    return extension_detail::FindItem(map, key) != nullptr;
  }

  /// `defaultValue` when the map is absent, lacks the key or holds null there; otherwise the value converted to
  /// T (a number to any numeric type within its range, non-zero to true, a text parsed as a number or as
  /// true/false). A value that cannot become T logs one warning naming the key and gives `defaultValue`.
  template <class T, class Map>
  static T GetConverted(const Map* map, std::string_view key, T defaultValue) {
    const nlohmann::json* value = extension_detail::FindItem(map, key);
    if (value == nullptr || value->is_null()) return defaultValue;
    T result{};
    if (extension_detail::Convert(*value, result)) return result;
    extension_detail::LogUnconvertible("GetConverted", key, extension_detail::TypeName<T>());
    return defaultValue;
  }

  /// As GetConverted, but first reads the value's text form as JSON into T (a record saved as JSON text, or an
  /// object), falling back to the general conversion of the value.
  template <class T, class Map>
  static T GetJObjectCast(const Map* map, std::string_view key, T defaultValue) {
    const nlohmann::json* value = extension_detail::FindItem(map, key);
    if (value == nullptr || value->is_null()) return defaultValue;
    T result{};
    if (extension_detail::CastThroughJson(*value, result)) return result;
    extension_detail::LogUnconvertible("GetJObjectCast", key, extension_detail::TypeName<T>());
    return defaultValue;
  }

  /// The same two steps for one value; T{} (with one warning) when neither works.
  template <class T>
  static T GetJObjectCast(const nlohmann::json& value) {
    T result{};
    if (extension_detail::CastThroughJson(value, result)) return result;
    extension_detail::LogUnconvertible("GetJObjectCast", "(value)", extension_detail::TypeName<T>());
    return T{};
  }

  /// Gems that skip `remaining`: ceil(seconds × 0.01067) up to 60 minutes, then 39 + ceil((seconds − 3600) ×
  /// 0.0072) (30 min gives 20, 60 min 39, 61 min 40). A price beyond the int range (durations of about 9,400
  /// years and more, either sign) saturates at the nearest int bound with one warning line.
  static std::int32_t GetGemsCount(engine::TimeSpan remaining);

  /// `Grater` when `compareLevel` comes before `level`, `Lesser` when after, `Equal` otherwise; the order key
  /// world × 1,000,000 + area × 1,000 + level is computed in 64 bits, so worlds from 2148 on no longer wrap.
  static CompareLevelResult CompareLevel(const Level& level, const Level& compareLevel);

  /// Per component: `min` below it, `max` above it, else the value.
  static glm::vec3 Clamp(glm::vec3 value, glm::vec3 min, glm::vec3 max);
  /// The text without any run of characters outside ASCII letters, digits, '_', '.' and blank.
  static std::string GetEventTitle(std::string_view notificationIntentData);
  /// Bytes of the text's UTF-8 encoding (the text is held as UTF-8).
  static int GetUTF8ByteSize(std::string_view text) { return static_cast<int>(text.size()); }
  /// The same as Utility::GetAnimatorClipLength.
  static float GetAnimationLength(const engine::Animator* animator, std::string_view clipName);
};

}  // namespace game
