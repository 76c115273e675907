// One condition that must hold before a building may be installed; kinds are written with "$type".
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/town/model/BuildingRequirementType.h"

namespace game {

/// A plain record inside a building asset; nothing is spent to meet it.
class BaseBuildingRequirement {
 public:
  virtual ~BaseBuildingRequirement() = default;

  /// Asset reader; kinds read their own fields.
  virtual void Read(const nlohmann::json& j, engine::ReadContext& ctx) = 0;

  virtual bool IsBuildingRequirementMet() const = 0;
  /// Icon shown next to the requirement; nullptr when it has none.
  virtual CommonSpriteHandler::SpritePtr GetRequirementSprite() const = 0;
  /// Amount shown with the requirement; 0 when it has none.
  virtual int GetRequirementAmount() const = 0;
  virtual BuildingRequirementType GetRequirementType() const = 0;
};

}  // namespace game
