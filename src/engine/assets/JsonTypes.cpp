// JSON readers and nlohmann conversions for Color and glm vectors.
#include "engine/assets/JsonTypes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "engine/assets/JsonRead.h"

namespace engine {
namespace {

// Converts JSON values to colours and glm vectors and back. Each Read overload fills a local first
// and assigns `out` only when the context's error count has not moved, so a recorded error leaves
// the caller's value alone. Vectors and quaternions share ReadComponents. The nlohmann from_json
// functions run the same readers through FromJsonVia, on a private context whose first error
// becomes an exception. The to_json functions write objects with named components, a form the
// readers accept.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads N float-like components from {"x",...} (all required) or an array of exactly N.
template <class S, std::size_t N>
bool ReadComponents(const nlohmann::json& j, std::array<S, N>& out, const std::array<const char*, N>& names,
                    std::string_view what, ReadContext& ctx) {
  // The count is compared instead of asking Ok(), because the context may already hold errors from
  // values read earlier, and those must not fail this one.
  const int before = ctx.ErrorCount();
  if (j.is_object()) {
    // The loop does not stop at a bad component, so one pass can report several.
    for (std::size_t i = 0; i < N; ++i) ReadRequired(j, names[i], out[i], ctx);
  } else if (j.is_array()) {
    if (j.size() != N) {
      ctx.FieldError("expected " + std::string(what) + " array of " + std::to_string(N) + " numbers, got " +
                     std::to_string(j.size()));
      return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
      // Needs a named variable: the Scope keeps "[i]" on the path until the iteration ends, so
      // errors from ReadValue name the element.
      auto scope = ctx.Index(i);
      ReadValue(j[i], out[i], ctx);
    }
  } else {
    ctx.TypeError(std::string(what) + " object or array", j.type_name());
  }
  return ctx.ErrorCount() == before;
}

// Adapts a ReadContext reader to nlohmann's throwing from_json.
template <class T>
void FromJsonVia(const nlohmann::json& j, T& out) {
  // Logging is off because the error reaches the caller as an exception instead.
  ReadContext ctx("json", false);
  T value{};
  Read(j, value, ctx);
  // Ok() is false only when the error list is non-empty, so front() exists. Later errors are
  // dropped, and `out` is still untouched when this throws.
  if (!ctx.Ok()) throw nlohmann::json::type_error::create(302, ctx.Errors().front(), &j);
  out = value;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  // The length test comes first, so text[0] is not evaluated for empty text.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts at 255 and keeps that value for the seven-character form, which has no fourth
  // pair.
  std::array<int, 4> bytes{0, 0, 0, 255};
  // Here i + 1 is the first digit of a pair, past the '#', and i / 2 is the channel. "#FF8000"
  // runs with i = 0, 2, 4 and gives 255, 128, 0; nine characters add i = 6 for alpha.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    const int high = HexDigit(text[i + 1]);
    const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i / 2] = high * 16 + low;
  }
  return Color::FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                          static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
}

std::string ToHexColor(const Color& color) {
  // Clamping before scaling caps the result at 255, so it fits two hex digits. 0.5 becomes 127.5,
  // which lround takes to 128, printed as 80.
  auto byte = [](float c) { return static_cast<unsigned>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
  // Room for '#', eight digits and the terminating null.
  char buffer[10];
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  return buffer;
}

void Read(const nlohmann::json& j, Color& out, ReadContext& ctx) {
  Color color;
  const int before = ctx.ErrorCount();
  if (j.is_string()) {
    const auto& text = j.get_ref<const std::string&>();
    auto parsed = ParseHexColor(text);
    if (!parsed) {
      ctx.FieldError("expected colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + text + "\"");
      return;
    }
    color = *parsed;
  } else if (j.is_object()) {
    ReadRequired(j, "r", color.r, ctx);
    ReadRequired(j, "g", color.g, ctx);
    ReadRequired(j, "b", color.b, ctx);
    ReadOptional(j, "a", color.a, ctx);
  } else if (j.is_array()) {
    if (j.size() != 3 && j.size() != 4) {
      ctx.FieldError("expected colour array [r,g,b] or [r,g,b,a], got " + std::to_string(j.size()) + " elements");
      return;
    }
    // Maps array position to channel. With three elements the alpha pointer is never used, so
    // color.a keeps the default from Color's construction.
    std::array<float*, 4> channels{&color.r, &color.g, &color.b, &color.a};
    for (std::size_t i = 0; i < j.size(); ++i) {
      auto scope = ctx.Index(i);
      ReadValue(j[i], *channels[i], ctx);
    }
  } else {
    ctx.TypeError("colour (\"#RRGGBB\", {r,g,b,a} or [r,g,b,a])", j.type_name());
    return;
  }
  // All or nothing: one recorded error in a channel discards the channels that did parse.
  if (ctx.ErrorCount() == before) out = color;
}

void Read(const nlohmann::json& j, glm::vec2& out, ReadContext& ctx) {
  // Components land here first, so when a missing "y" is recorded as an error, `out` does not end
  // up with a new x beside an old y.
  std::array<float, 2> c{};
  if (ReadComponents<float, 2>(j, c, {"x", "y"}, "vector2", ctx)) out = {c[0], c[1]};
}

void Read(const nlohmann::json& j, glm::vec3& out, ReadContext& ctx) {
  std::array<float, 3> c{};
  if (ReadComponents<float, 3>(j, c, {"x", "y", "z"}, "vector3", ctx)) out = {c[0], c[1], c[2]};
}

void Read(const nlohmann::json& j, glm::vec4& out, ReadContext& ctx) {
  std::array<float, 4> c{};
  if (ReadComponents<float, 4>(j, c, {"x", "y", "z", "w"}, "vector4", ctx)) out = {c[0], c[1], c[2], c[3]};
}

void Read(const nlohmann::json& j, glm::ivec2& out, ReadContext& ctx) {
  std::array<int, 2> c{};
  if (ReadComponents<int, 2>(j, c, {"x", "y"}, "integer vector2", ctx)) out = {c[0], c[1]};
}

void Read(const nlohmann::json& j, glm::quat& out, ReadContext& ctx) {
  std::array<float, 4> c{};
  // glm's constructor takes w first; the data is written x, y, z, w.
  if (ReadComponents<float, 4>(j, c, {"x", "y", "z", "w"}, "quaternion", ctx)) out = glm::quat(c[3], c[0], c[1], c[2]);
}

void to_json(nlohmann::json& j, const Color& color) {
  // nlohmann turns this nested list into an object, not an array, because each element is a pair
  // that starts with a string.
  j = nlohmann::json{{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

void from_json(const nlohmann::json& j, Color& color) { FromJsonVia(j, color); }

}  // namespace engine

namespace nlohmann {

void adl_serializer<glm::vec2>::to_json(json& j, const glm::vec2& v) { j = json{{"x", v.x}, {"y", v.y}}; }
// FromJsonVia sits in engine's unnamed namespace, so it can be named here only because these
// definitions share its source file.
void adl_serializer<glm::vec2>::from_json(const json& j, glm::vec2& v) { engine::FromJsonVia(j, v); }
void adl_serializer<glm::vec3>::to_json(json& j, const glm::vec3& v) { j = json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
void adl_serializer<glm::vec3>::from_json(const json& j, glm::vec3& v) { engine::FromJsonVia(j, v); }
void adl_serializer<glm::vec4>::to_json(json& j, const glm::vec4& v) {
  j = json{{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}};
}
void adl_serializer<glm::vec4>::from_json(const json& j, glm::vec4& v) { engine::FromJsonVia(j, v); }
void adl_serializer<glm::ivec2>::to_json(json& j, const glm::ivec2& v) { j = json{{"x", v.x}, {"y", v.y}}; }
void adl_serializer<glm::ivec2>::from_json(const json& j, glm::ivec2& v) { engine::FromJsonVia(j, v); }
void adl_serializer<glm::quat>::to_json(json& j, const glm::quat& q) {
  // Members are written by name, so the order of glm's constructor arguments does not matter here;
  // the quaternion reader puts w back in first place.
  j = json{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}};
}
void adl_serializer<glm::quat>::from_json(const json& j, glm::quat& q) { engine::FromJsonVia(j, q); }

}  // namespace nlohmann
