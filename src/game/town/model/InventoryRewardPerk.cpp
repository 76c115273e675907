// Upgrade perk: InventoryRewardPerk.
#include "game/town/model/InventoryRewardPerk.h"

#include <cmath>

#include "engine/assets/JsonRead.h"

namespace game {

void InventoryRewardPerk::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "inventoryItemId", inventoryItemId, ctx);
  // The finite check runs only after a successful read, so a failed read does not get this message
  // as well.
  if (engine::ReadRequired(j, "inventoryReward", inventoryReward, ctx) && !std::isfinite(inventoryReward)) {
    auto scope = ctx.Field("inventoryReward");
    ctx.FieldError("must be a finite number");
    // Back to 0 so that GetUpgradePerkAmount cannot pass on NaN or infinity.
    inventoryReward = 0.0f;
  }
}

CommonSpriteHandler::SpritePtr InventoryRewardPerk::GetUpgradePerkSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  // Looked up by item id, unlike perks that use their type.
  return sprites ? sprites->GetInventorySprite(inventoryItemId) : nullptr;
}

}  // namespace game
