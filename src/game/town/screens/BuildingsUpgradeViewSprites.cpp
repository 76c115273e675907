/*
 * Resolves a sprite name through the icon table first, then through a map local to the function,
 * which creates a missing entry on first request.
 */
#include "game/town/screens/BuildingsUpgradeViewSprites.h"

#include <functional>
#include <map>

#include "engine/render/GlyphIcons.h"

namespace game {

std::shared_ptr<const engine::Sprite> BuildingsUpgradeViewSprite(const std::string& name) {
  if (name.empty()) return nullptr;
  if (auto icon = engine::GlyphIcons::Get(name)) return icon;
  // Equal names return the same pointer from here.
  static std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>> sprites;
  if (auto it = sprites.find(name); it != sprites.end()) return it->second;
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprites.emplace(name, std::move(sprite)).first->second;
}

}  // namespace game
