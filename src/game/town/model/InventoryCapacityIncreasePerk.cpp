// Upgrade perk: InventoryCapacityIncreasePerk.
#include "game/town/model/InventoryCapacityIncreasePerk.h"

#include <cmath>

#include "engine/assets/JsonRead.h"

namespace game {

void InventoryCapacityIncreasePerk::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "inventoryItemId", inventoryItemId, ctx);
  // The finite check runs only after a successful read, so a missing field is not reported twice.
  // A non-finite amount is replaced by 0 because it would spoil every capacity sum it was added
  // to.
  if (engine::ReadRequired(j, "capacityIncrease", capacityIncrease, ctx) && !std::isfinite(capacityIncrease)) {
    auto scope = ctx.Field("capacityIncrease");
    ctx.FieldError("must be a finite number");
    capacityIncrease = 0.0f;
  }
}

CommonSpriteHandler::SpritePtr InventoryCapacityIncreasePerk::GetUpgradePerkSprite() const {
  // Without a sprite handler there is no icon, and callers get nullptr.
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  return sprites ? sprites->GetInventorySprite(inventoryItemId) : nullptr;
}

}  // namespace game
