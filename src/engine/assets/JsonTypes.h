// JSON forms of engine::Color and glm vectors as data assets write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/core/Color.h"

namespace engine {

/// "#RRGGBB" or "#RRGGBBAA" (hex digits of either case, each channel byte / 255); nullopt otherwise.
std::optional<Color> ParseHexColor(std::string_view text);
/// "#RRGGBBAA" with each channel clamped to 0..1 and rounded to a byte.
std::string ToHexColor(const Color& color);

// Asset readers (found by ReadValue). Colour accepts "#RRGGBB", "#RRGGBBAA", {"r","g","b","a"}
// with a defaulting to 1, and [r,g,b] or [r,g,b,a]; components are linear 0..1 and not clamped.
// Vectors accept {"x","y",...} with every component required, or an array of exactly that length;
// quaternions are {"x","y","z","w"} or [x,y,z,w].
void Read(const nlohmann::json& j, Color& out, ReadContext& ctx);
void Read(const nlohmann::json& j, glm::vec2& out, ReadContext& ctx);
void Read(const nlohmann::json& j, glm::vec3& out, ReadContext& ctx);
void Read(const nlohmann::json& j, glm::vec4& out, ReadContext& ctx);
void Read(const nlohmann::json& j, glm::ivec2& out, ReadContext& ctx);
void Read(const nlohmann::json& j, glm::quat& out, ReadContext& ctx);

/// nlohmann conversions for code that uses `j.get<Color>()`; a bad value throws
/// nlohmann::json::type_error. Written as {"r","g","b","a"} so no precision is lost.
void to_json(nlohmann::json& j, const Color& color);
void from_json(const nlohmann::json& j, Color& color);

}  // namespace engine

namespace nlohmann {

// glm types live in a namespace we do not own, so their conversions are serializer specialisations.
// Written as {"x","y",...} objects; read as the engine readers above accept.
template <>
struct adl_serializer<glm::vec2> {
  static void to_json(json& j, const glm::vec2& v);
  static void from_json(const json& j, glm::vec2& v);
};
template <>
struct adl_serializer<glm::vec3> {
  static void to_json(json& j, const glm::vec3& v);
  static void from_json(const json& j, glm::vec3& v);
};
template <>
struct adl_serializer<glm::vec4> {
  static void to_json(json& j, const glm::vec4& v);
  static void from_json(const json& j, glm::vec4& v);
};
template <>
struct adl_serializer<glm::ivec2> {
  static void to_json(json& j, const glm::ivec2& v);
  static void from_json(const json& j, glm::ivec2& v);
};
template <>
struct adl_serializer<glm::quat> {
  static void to_json(json& j, const glm::quat& q);
  static void from_json(const json& j, glm::quat& q);
};

}  // namespace nlohmann
