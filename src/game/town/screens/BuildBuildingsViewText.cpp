// Rich-text helpers of the build screens.
#include "game/town/screens/BuildBuildingsViewText.h"

#include "engine/text/ColorTags.h"

namespace game {

std::string RgbaHex(engine::Color color) {
  std::string hex = engine::ColorTags::ToHex(color);
  // ColouredText writes its own '#', so one delivered by ToHex has to go; two would spoil the
  // colour tag.
  if (!hex.empty() && hex.front() == '#') hex.erase(0, 1);
  return hex;
}

std::string ColouredText(std::string_view text, engine::Color color) {
  return "<color=#" + RgbaHex(color) + ">" + std::string(text) + "</color>";
}

}  // namespace game
