// Sprites the upgrade screen looks up by the names the building data gives (track and building icons).
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace game {

/// One shared sprite per name for the program's life; nullptr for an empty name. A defined colour
/// icon ("Icons/House") resolves to its icon; any other name gives a sprite that carries only its
/// name (drawn as a placeholder, compared by name).
std::shared_ptr<const engine::Sprite> BuildingsUpgradeViewSprite(const std::string& name);

}  // namespace game
