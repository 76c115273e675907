// The sounds the game plays by name; the numbers are authored data in the sound assets.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

enum class SoundType : std::int32_t {
  None = 0,
  ButtonClick = 21,
};

/// The member name ("ButtonClick"), or the number for a value with no member.
std::string SoundTypeName(SoundType soundType);

/// Asset reader: the member name or its number.
void Read(const nlohmann::json& j, SoundType& soundType, engine::ReadContext& ctx);

}  // namespace game
