// Build types a development profile is written for; the numbers are authored data.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

enum class DevelopmentProfileType : std::int32_t {
  DEVELOPMENT = 0,
  PRODUCTION = 1,
};

/// "DEVELOPMENT", "PRODUCTION", or the number.
std::string DevelopmentProfileTypeName(DevelopmentProfileType type);
/// Asset reader: the member name or its number.
void Read(const nlohmann::json& j, DevelopmentProfileType& type, engine::ReadContext& ctx);

}  // namespace game
