// Reading JSON values into C++ values; every error names the file and the field path.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonTypes.h"
#include "engine/assets/ReadContext.h"
#include "engine/assets/TypeRegistry.h"

// Reading convention for asset types
// ----------------------------------
// `ReadValue(json, out, ctx)` reads any of:
//   bool, integers (range-checked; 3.0 is accepted as 3), float/double (also the strings
//   "Infinity", "-Infinity", "NaN"), std::string, nlohmann::json / ordered_json (copied as is), enums (their
//   integer value, unless the enum has its own reader), std::vector<T>, std::map<int-like, T>
//   (a JSON object with decimal string keys), std::map<std::string, T>, std::optional<T>
//   (null → empty), std::shared_ptr<T> / std::unique_ptr<T> (null → empty; polymorphic T with
//   registered types → "$type" dispatch through TypeRegistry<T>), engine::Color and glm vectors,
//   and any user type with one of these readers, tried in this order:
//     1. a member      void Read(const nlohmann::json& j, engine::ReadContext& ctx);
//        (virtual in a polymorphic base; the derived override calls the base's first)
//     2. a free        void Read(const nlohmann::json& j, T& out, engine::ReadContext& ctx);
//        in T's namespace (found by argument-dependent lookup)
//     3. an nlohmann   from_json(const nlohmann::json&, T&)  (its exceptions become field errors)
// Game structs use 1 or 2 and read each field with ReadRequired / ReadOptional:
//     void Read(const nlohmann::json& j, BuildingData& b, engine::ReadContext& ctx) {
//       engine::ReadRequired(j, "id", b.id, ctx);
//       engine::ReadOptional(j, "cost", b.cost, ctx);      // keeps the member's default when absent
//       engine::ReadOptional(j, "rewards", b.rewards, ctx); // std::vector<std::shared_ptr<Reward>>
//     }
// `json` may be a nlohmann::json or a nlohmann::ordered_json: every reader here is a template on
// the JSON type, so data whose key order matters (a saved map "in the order first written") is
// read from an ordered_json without being re-sorted. A user reader taking one type is handed the
// other by nlohmann's conversion; one that cares about order takes `const nlohmann::ordered_json&`.
// Unknown keys are ignored. Exceptions thrown inside a reader are caught and logged at the
// field being read. Readers keep going after an error so one pass reports every problem.

namespace engine {

/// Required: absent logs "missing field"; Optional: absent or null keeps the current value.
enum class FieldMode { Optional, Required };

namespace detail {

template <class T>
inline constexpr bool kAlwaysFalse = false;

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <class T>
inline constexpr bool kIsCharType =
    std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

/// Any nlohmann JSON type: nlohmann::json (keys sorted) or nlohmann::ordered_json (keys in the
/// order they were written). A reader taking one is handed the other through a conversion.
template <class J>
inline constexpr bool kIsJson = nlohmann::detail::is_basic_json<J>::value;

template <class T, class J = nlohmann::json>
concept HasMemberRead = requires(T& t, const J& j, ReadContext& c) {
  t.Read(j, c);
};

template <class T, class J = nlohmann::json>
concept HasFreeRead = requires(T& t, const J& j, ReadContext& c) {
  Read(j, t, c);
};

template <class T, class J = nlohmann::json>
concept HasFromJson = requires(T& t, const J& j) {
  j.get_to(t);
};

/// `j` as a nlohmann::json, for the parts of the reader (type registries) that take only that.
template <class J>
decltype(auto) AsJson(const J& j) {
  if constexpr (std::is_same_v<J, nlohmann::json>) {
    return (j);
  } else {
    return nlohmann::json(j);
  }
}

/// nlohmann messages start with "[json.exception.type_error.302] "; the tag means nothing to a content author.
inline std::string JsonMessage(const std::exception& e) {
  std::string_view what = e.what();
  if (what.starts_with("[json.exception.")) {
    if (auto close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
  }
  return std::string(what);
}

template <class T, class J>
void ReadInteger(const J& j, T& out, ReadContext& ctx) {
  auto outOfRange = [&] {
    ctx.FieldError("value " + j.dump() + " is out of range (" + std::to_string(std::numeric_limits<T>::min()) + ".." +
                   std::to_string(std::numeric_limits<T>::max()) + ")");
  };
  if (j.is_number_unsigned()) {
    const auto value = j.template get<std::uint64_t>();
    if (std::in_range<T>(value)) out = static_cast<T>(value);
    else outOfRange();
  } else if (j.is_number_integer()) {
    const auto value = j.template get<std::int64_t>();
    if (std::in_range<T>(value)) out = static_cast<T>(value);
    else outOfRange();
  } else if (j.is_number_float()) {
    // Editors sometimes write whole numbers as 3.0; anything with a fraction is a content error.
    const double value = j.template get<double>();
    if (!std::isfinite(value) || std::floor(value) != value) {
      ctx.FieldError("expected integer, got " + j.dump());
    } else if (value < -9.2e18 || value > 9.2e18 || !std::in_range<T>(static_cast<std::int64_t>(value))) {
      outOfRange();
    } else {
      out = static_cast<T>(static_cast<std::int64_t>(value));
    }
  } else {
    ctx.TypeError("integer", j.type_name());
  }
}

template <class T, class J>
void ReadFloat(const J& j, T& out, ReadContext& ctx) {
  if (j.is_number()) {
    const double value = j.template get<double>();
    if (ctx.FiniteNumbersOnly() && !(std::abs(value) <= static_cast<double>(std::numeric_limits<T>::max()))) {
      ctx.FieldError("value " + j.dump() + " is out of range for a finite number");
      return;
    }
    // A double beyond float range would be undefined to convert; it saturates to infinity instead.
    if (value > static_cast<double>(std::numeric_limits<T>::max())) {
      out = std::numeric_limits<T>::infinity();
    } else if (value < -static_cast<double>(std::numeric_limits<T>::max())) {
      out = -std::numeric_limits<T>::infinity();
    } else {
      out = static_cast<T>(value);
    }
  } else if (j.is_string()) {
    // JSON has no infinity; editors write step tangents as these strings.
    const auto& text = j.template get_ref<const std::string&>();
    if (ctx.FiniteNumbersOnly()) {
      ctx.FieldError("expected finite number, got string \"" + text + "\"");
    } else if (text == "Infinity" || text == "inf" || text == "+Infinity") {
      out = std::numeric_limits<T>::infinity();
    } else if (text == "-Infinity" || text == "-inf") {
      out = -std::numeric_limits<T>::infinity();
    } else if (text == "NaN") {
      out = std::numeric_limits<T>::quiet_NaN();
    } else {
      ctx.FieldError("expected number, got string \"" + text + "\"");
    }
  } else {
    ctx.TypeError("number", j.type_name());
  }
}

template <class T, class J>
void ReadVector(const J& j, T& out, ReadContext& ctx) {
  if (!j.is_array()) {
    ctx.TypeError("array", j.type_name());
    return;
  }
  T result;
  result.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    auto scope = ctx.Index(i);
    typename T::value_type element{};
    ReadValue(j[i], element, ctx);
    result.push_back(std::move(element));
  }
  out = std::move(result);
}

template <class T, class J>
void ReadMap(const J& j, T& out, ReadContext& ctx) {
  using Key = typename T::key_type;
  constexpr bool kIntKeys = std::is_integral_v<Key> && !std::is_same_v<Key, bool> && !kIsCharType<Key>;
  static_assert(kIntKeys || std::is_same_v<Key, std::string>, "asset maps are keyed by integers or strings");
  if (!j.is_object()) {
    ctx.TypeError(kIntKeys ? "object with integer keys" : "object", j.type_name());
    return;
  }
  T result;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& keyText = it.key();
    auto scope = ctx.Key(keyText);
    Key key{};
    if constexpr (kIntKeys) {
      const char* first = keyText.data();
      const char* last = first + keyText.size();
      auto [end, error] = std::from_chars(first, last, key);
      if (keyText.empty() || error != std::errc() || end != last) {
        ctx.FieldError("key is not a decimal integer");
        continue;
      }
    } else {
      key = keyText;
    }
    typename T::mapped_type value{};
    ReadValue(it.value(), value, ctx);
    if (!result.emplace(std::move(key), std::move(value)).second) ctx.FieldError("duplicate key");
  }
  out = std::move(result);
}

/// Reads the object a pointer field points to: null → empty; "$type" dispatch for registered bases.
template <class T, class J>
std::unique_ptr<T> ReadPointee(const J& j, ReadContext& ctx) {
  if (j.is_null()) return nullptr;
  if constexpr (std::is_polymorphic_v<T>) {
    if (std::is_abstract_v<T> || !TypeRegistry<T>::IsEmpty()) return TypeRegistry<T>::Create(AsJson(j), ctx);
  }
  if constexpr (std::is_abstract_v<T>) {
    return nullptr;  // Unreachable: abstract types always go through the registry above.
  } else {
    static_assert(std::is_default_constructible_v<T>, "asset types must be default-constructible");
    if constexpr (std::is_polymorphic_v<T>) {
      // Loading a concrete type directly: a "$type" naming some other type is a content error.
      if (j.is_object()) {
        if (auto typeIt = j.find("$type"); typeIt != j.end() && typeIt->is_string()) {
          const std::string expected = RegisteredTypeName(typeid(T));
          const auto& actual = typeIt->template get_ref<const std::string&>();
          if (!expected.empty() && actual != expected) {
            ctx.FieldError("$type '" + actual + "' is not a " + expected);
            return nullptr;
          }
        }
      }
    }
    auto object = std::make_unique<T>();
    ReadValue(j, *object, ctx);
    return object;
  }
}

enum class Lookup { NotObject, Absent, Found };

template <class J>
Lookup FindField(const J& j, std::string_view name, const J*& found, ReadContext& ctx) {
  if (!j.is_object()) {
    // Logged once per object, not once per field its reader asks for.
    ctx.TypeError("object", j.type_name(), true);
    return Lookup::NotObject;
  }
  auto it = j.find(name);
  if (it == j.end()) return Lookup::Absent;
  found = &*it;
  return Lookup::Found;
}

}  // namespace detail

/// Reads `j` into `out` (see the convention above). Returns false when this value reported an
/// error; `out` may then be partly filled.
template <class T, class J>
bool ReadValue(const J& j, T& out, ReadContext& ctx) {
  static_assert(!std::is_const_v<T>, "cannot read into a const value");
  static_assert(detail::kIsJson<J>, "ReadValue reads nlohmann::json or nlohmann::ordered_json values");
  const int before = ctx.ErrorCount();
  if constexpr (std::is_same_v<T, bool>) {
    if (j.is_boolean()) out = j.template get<bool>();
    else ctx.TypeError("boolean", j.type_name());
  } else if constexpr (detail::kIsCharType<T>) {
    static_assert(detail::kAlwaysFalse<T>, "read characters as std::string or integers as int");
  } else if constexpr (std::is_integral_v<T>) {
    detail::ReadInteger(j, out, ctx);
  } else if constexpr (std::is_floating_point_v<T>) {
    detail::ReadFloat(j, out, ctx);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string()) out = j.template get_ref<const std::string&>();
    else ctx.TypeError("string", j.type_name());
  } else if constexpr (detail::kIsJson<T>) {
    // Copied as is; an ordered_json target keeps the source's key order when the source has one.
    if constexpr (std::is_same_v<T, J>) out = j;
    else out = T(j);
  } else if constexpr (detail::HasMemberRead<T, J>) {
    try {
      out.Read(j, ctx);
    } catch (const std::exception& e) {
      ctx.FieldError(detail::JsonMessage(e));
    }
  } else if constexpr (detail::HasFreeRead<T, J>) {
    try {
      Read(j, out, ctx);
    } catch (const std::exception& e) {
      ctx.FieldError(detail::JsonMessage(e));
    }
  } else if constexpr (detail::IsVector<T>::value) {
    detail::ReadVector(j, out, ctx);
  } else if constexpr (detail::IsMap<T>::value) {
    detail::ReadMap(j, out, ctx);
  } else if constexpr (detail::IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
    } else {
      typename T::value_type value{};
      ReadValue(j, value, ctx);
      out = std::move(value);
    }
  } else if constexpr (detail::IsSharedPtr<T>::value) {
    out = detail::ReadPointee<typename T::element_type>(j, ctx);
  } else if constexpr (detail::IsUniquePtr<T>::value) {
    out = detail::ReadPointee<typename T::element_type>(j, ctx);
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (ReadValue(j, raw, ctx)) out = static_cast<T>(raw);
  } else if constexpr (detail::HasFromJson<T, J>) {
    try {
      j.get_to(out);
    } catch (const std::exception& e) {
      ctx.FieldError(detail::JsonMessage(e));
    }
  } else {
    static_assert(detail::kAlwaysFalse<T>,
                  "no reader for this type: add a member Read(const nlohmann::json&, engine::ReadContext&) "
                  "or a free Read(const nlohmann::json&, T&, engine::ReadContext&) in its namespace");
  }
  return ctx.ErrorCount() == before;
}

/// Reads field `name` of object `j`. Required: absent logs "<file>: missing field '<path>'".
/// Optional: absent or null keeps `out` as it is. Returns true when the field was read without error.
template <class T, class J>
bool ReadField(const J& j, std::string_view name, T& out, ReadContext& ctx, FieldMode mode) {
  const J* value = nullptr;
  switch (detail::FindField(j, name, value, ctx)) {
    case detail::Lookup::NotObject: return false;
    case detail::Lookup::Absent:
      if (mode == FieldMode::Required) ctx.MissingField(name);
      return false;
    case detail::Lookup::Found: break;
  }
  if (mode == FieldMode::Optional && value->is_null()) return false;
  auto scope = ctx.Field(name);
  return ReadValue(*value, out, ctx);
}

/// ReadField with FieldMode::Required.
template <class T, class J>
bool ReadRequired(const J& j, std::string_view name, T& out, ReadContext& ctx) {
  return ReadField(j, name, out, ctx, FieldMode::Required);
}

/// ReadField with FieldMode::Optional.
template <class T, class J>
bool ReadOptional(const J& j, std::string_view name, T& out, ReadContext& ctx) {
  return ReadField(j, name, out, ctx, FieldMode::Optional);
}

/// Reads field `name` like ReadOptional, but a bad value is only a warning ending in
/// `consequence` ("; it reads as 0") and `out` keeps its value: for a value the reader can do
/// without. Returns true when the field was present and read.
template <class T, class J>
bool ReadTolerated(const J& j, std::string_view name, T& out, ReadContext& ctx, std::string consequence) {
  const int before = ctx.WarningCount();
  T value = out;
  bool read = false;
  {
    auto tolerance = ctx.Tolerate(std::move(consequence));
    read = ReadOptional(j, name, value, ctx);
  }
  if (ctx.WarningCount() != before) return false;
  if (read) out = std::move(value);
  return read;
}

/// Reads an enum written by name ("Blend"), or as the integer of one of the listed values.
/// Anything else is an error listing the accepted names.
template <class E, class J>
bool ReadEnumByName(const J& j, E& out, ReadContext& ctx, std::initializer_list<std::pair<std::string_view, E>> names) {
  static_assert(std::is_enum_v<E>, "ReadEnumByName reads enums");
  static_assert(detail::kIsJson<J>, "ReadEnumByName reads nlohmann::json or nlohmann::ordered_json values");
  if (j.is_string()) {
    const auto& text = j.template get_ref<const std::string&>();
    for (const auto& [name, value] : names) {
      if (name == text) {
        out = value;
        return true;
      }
    }
  } else if (j.is_number_integer()) {
    const auto raw = j.template get<std::int64_t>();
    for (const auto& [name, value] : names) {
      if (static_cast<std::int64_t>(value) == raw) {
        out = value;
        return true;
      }
    }
  } else {
    ctx.TypeError("name", j.type_name());
    return false;
  }
  std::string accepted;
  for (const auto& [name, value] : names) {
    if (!accepted.empty()) accepted += ", ";
    accepted += name;
  }
  ctx.FieldError("unknown value " + j.dump() + " (accepted: " + accepted + ")");
  return false;
}

}  // namespace engine
