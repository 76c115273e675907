// Upgrade perk: WaitingQueueLengthIncreaseUpgradePerk.
#include "game/town/model/WaitingQueueLengthIncreaseUpgradePerk.h"

#include <cmath>

#include "engine/assets/JsonRead.h"

namespace game {

void WaitingQueueLengthIncreaseUpgradePerk::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "waitingQueueIncrease", waitingQueueIncrease, ctx);
}

// The icon is looked up by perk type instead of being stored in the perk. Without a sprite handler
// the result is null, so a caller must be ready to draw the perk without an icon.
CommonSpriteHandler::SpritePtr WaitingQueueLengthIncreaseUpgradePerk::GetUpgradePerkSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  return sprites ? sprites->GetUpgradePerkSprite(GetUpgradePerkType()) : nullptr;
}

}  // namespace game
