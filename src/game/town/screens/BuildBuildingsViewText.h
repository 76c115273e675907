// Rich-text helpers of the build screens: amounts coloured with the colour's RGBA hex.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace game {

/// "RRGGBBAA" of `color` (no leading '#'), components clamped to 0..1.
std::string RgbaHex(engine::Color color);
/// "<color=#RRGGBBAA>text</color>".
std::string ColouredText(std::string_view text, engine::Color color);

}  // namespace game
