// Composite formatting like .NET's string.Format: "{0}", "{1:N0}", "{0,-8}", "{{" / "}}" escapes.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/NumberFormat.h"

namespace engine {

namespace text_detail {

template <typename T>
concept FormattableObject = requires(const T& t, std::string_view format) {
  { t.ToString(format) } -> std::convertible_to<std::string>;
};

template <typename T>
concept PrintableObject = requires(const T& t) {
  { t.ToString() } -> std::convertible_to<std::string>;
};

/// One argument of Format, referring to (not copying) the caller's value for the duration of the call.
class FormatArg {
 public:
  template <typename T>
  FormatArg(const T& value) {  // NOLINT(google-explicit-constructor): built implicitly by Format
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, bool>) {
      kind_ = Kind::Bool;
      bool_ = value;
    } else if constexpr (std::is_same_v<D, char>) {
      kind_ = Kind::Char;
      char_ = value;
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
      kind_ = Kind::Text;
      text_ = value != nullptr ? std::string_view(value) : std::string_view();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      kind_ = Kind::Text;
      text_ = std::string_view(value);
    } else if constexpr (std::is_same_v<D, float>) {
      kind_ = Kind::Float;
      float_ = value;
    } else if constexpr (std::is_floating_point_v<D>) {
      kind_ = Kind::Double;
      double_ = static_cast<double>(value);
    } else if constexpr (std::is_integral_v<D>) {
      kind_ = Kind::Integer;
      integer_ = ToIntegerValue(value);
    } else if constexpr (std::is_enum_v<D>) {
      kind_ = Kind::Integer;
      integer_ = ToIntegerValue(static_cast<std::underlying_type_t<D>>(value));
    } else if constexpr (FormattableObject<D>) {
      kind_ = Kind::Object;
      object_ = &value;
      render_ = [](const void* object, std::string_view format) -> std::string {
        return static_cast<const D*>(object)->ToString(format);
      };
    } else if constexpr (PrintableObject<D>) {
      kind_ = Kind::Object;
      object_ = &value;
      render_ = [](const void* object, std::string_view) -> std::string {
        return static_cast<const D*>(object)->ToString();
      };
    } else {
      static_assert(PrintableObject<D>, "Format: argument type needs a ToString() or ToString(std::string_view)");
    }
  }

  /// Text of the value with an item format ("N0", "00", "yyyy-MM-dd"); strings and bools ignore it.
  std::string Render(std::string_view format) const;

 private:
  enum class Kind { Bool, Char, Text, Float, Double, Integer, Object };

  Kind kind_ = Kind::Text;
  bool bool_ = false;
  char char_ = 0;
  float float_ = 0;
  double double_ = 0;
  IntegerValue integer_;
  std::string_view text_;
  const void* object_ = nullptr;
  std::string (*render_)(const void*, std::string_view) = nullptr;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

}  // namespace text_detail

/// .NET composite formatting: "{index[,alignment][:format]}" items, "{{" and "}}" for braces.
/// Arguments: integers, float, double, bool ("True"/"False"), char, strings, and any type with
/// ToString(std::string_view) or ToString() (DateTime, TimeSpan). Alignment pads with spaces counted in
/// UTF-8 characters (positive right-aligns, negative left-aligns). A bad format (index out of range,
/// unclosed or stray brace) logs one error and returns `format` unchanged.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return text_detail::FormatArgs(format, {});
  } else {
    const text_detail::FormatArg list[] = {text_detail::FormatArg(args)...};
    return text_detail::FormatArgs(format, list);
  }
}

}  // namespace engine
