// Upgrade perk: SeatsCapacityIncreaseUpgradePerk.
#include "game/town/model/SeatsCapacityIncreaseUpgradePerk.h"

#include <cmath>

#include "engine/assets/JsonRead.h"

namespace game {

void SeatsCapacityIncreaseUpgradePerk::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // The key must match the member name in the data exactly.
  engine::ReadRequired(j, "seatsCapacityIncrease", seatsCapacityIncrease, ctx);
}

CommonSpriteHandler::SpritePtr SeatsCapacityIncreaseUpgradePerk::GetUpgradePerkSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  // Keyed by perk type, so every seat perk asks for the same sprite whatever its amount; nullptr
  // while no handler instance exists.
  return sprites ? sprites->GetUpgradePerkSprite(GetUpgradePerkType()) : nullptr;
}

}  // namespace game
