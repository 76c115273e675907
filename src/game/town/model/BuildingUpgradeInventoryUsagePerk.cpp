// Upgrade perk: BuildingUpgradeInventoryUsagePerk.
#include "game/town/model/BuildingUpgradeInventoryUsagePerk.h"

#include <cmath>

#include "engine/assets/JsonRead.h"

namespace game {

// Reads which item a perk affects and the usage amount; negative amounts are accepted, only
// non-finite ones are refused.
void BuildingUpgradeInventoryUsagePerk::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "inventoryId", inventoryId, ctx);
  if (engine::ReadRequired(j, "inventoryUsage", inventoryUsage, ctx) && !std::isfinite(inventoryUsage)) {
    auto scope = ctx.Field("inventoryUsage");
    ctx.FieldError("must be a finite number");
    // The read has already stored the bad value, so it is reset to 0 to keep it from being shown.
    inventoryUsage = 0.0f;
  }
}

// Null when there is no sprite handler.
CommonSpriteHandler::SpritePtr BuildingUpgradeInventoryUsagePerk::GetUpgradePerkSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  return sprites ? sprites->GetInventorySprite(inventoryId) : nullptr;
}

}  // namespace game
