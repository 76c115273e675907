// Upgrade perk: ServerCountIncreaseUpgradePerk.
#include "game/town/model/ServerCountIncreaseUpgradePerk.h"

#include <cmath>

#include "engine/assets/JsonRead.h"

namespace game {

void ServerCountIncreaseUpgradePerk::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // Read as a whole number; the float form exists only in GetUpgradePerkAmount.
  engine::ReadRequired(j, "serverCountIncrease", serverCountIncrease, ctx);
}

CommonSpriteHandler::SpritePtr ServerCountIncreaseUpgradePerk::GetUpgradePerkSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  // The perk type alone selects the sprite, so the amount has no influence; without a handler
  // instance the result is nullptr.
  return sprites ? sprites->GetUpgradePerkSprite(GetUpgradePerkType()) : nullptr;
}

}  // namespace game
