// One condition on buying an upgrade level. No kind exists yet, so requirement lists are empty and met.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/town/model/BuildingUpgradeRequirementType.h"

namespace game {

/// A plain record inside an upgrade level. Data naming any "$type" here is reported as unknown until
/// a kind is registered in RegisterBuildingTypes.
class BaseBuildingUpgradeRequirement {
 public:
  virtual ~BaseBuildingUpgradeRequirement() = default;

  virtual void Read(const nlohmann::json& j, engine::ReadContext& ctx) = 0;

  virtual bool IsUpgradeRequirementMet() const = 0;
  virtual CommonSpriteHandler::SpritePtr GetRequirementSprite() const = 0;
  virtual int GetRequirementAmount() const = 0;
  virtual BuildingUpgradeRequirementType GetRequirementType() const = 0;
};

}  // namespace game
