// Upgrade perk: ServiceSpeedIncreaseUpgradePerk.
#include "game/town/model/ServiceSpeedIncreaseUpgradePerk.h"

#include <cmath>

#include "engine/assets/JsonRead.h"

namespace game {

void ServiceSpeedIncreaseUpgradePerk::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // Zero and negative values pass, since faster levels are negative; only NaN and infinity are
  // turned down.
  if (engine::ReadRequired(j, "serviceSpeedIncrease", serviceSpeedIncrease, ctx) &&
      !std::isfinite(serviceSpeedIncrease)) {
    // Puts the error under the field's name until the block ends.
    auto scope = ctx.Field("serviceSpeedIncrease");
    ctx.FieldError("must be a finite number");
    serviceSpeedIncrease = 0.0f;
  }
}

CommonSpriteHandler::SpritePtr ServiceSpeedIncreaseUpgradePerk::GetUpgradePerkSprite() const {
  const CommonSpriteHandler* sprites = CommonSpriteHandler::Instance();
  // One sprite serves all levels of this perk, as only the type is passed.
  return sprites ? sprites->GetUpgradePerkSprite(GetUpgradePerkType()) : nullptr;
}

}  // namespace game
