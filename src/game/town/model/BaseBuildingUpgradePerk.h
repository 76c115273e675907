// One effect of an upgrade level (income, seats, servers, capacity...); kinds are written with "$type".
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/town/model/BuildingUpgradePerkType.h"

namespace game {

/// A plain record inside a track; its readers (income, restaurant, reservoir...) sum perks over levels.
class BaseBuildingUpgradePerk {
 public:
  virtual ~BaseBuildingUpgradePerk() = default;

  virtual void Read(const nlohmann::json& j, engine::ReadContext& ctx) = 0;

  /// Icon of the perk; nullptr when no sprite manager knows it.
  virtual CommonSpriteHandler::SpritePtr GetUpgradePerkSprite() const = 0;
  /// Display format with {0} for the amount ("{0}/h", "{0} s", "{0}").
  virtual std::string GetUpgradePerkUIStringFormat() const = 0;
  /// The amount; whole-number perks return their int as a float.
  virtual float GetUpgradePerkAmount() const = 0;
  /// Whether a screen may show "old → new" for this perk. Default true.
  virtual bool CanShowPerkValueDifference() const { return true; }
  virtual BuildingUpgradePerkType GetUpgradePerkType() const = 0;
  /// The item or currency the perk concerns; 0 for perks of a building's own capacities.
  virtual int GetSubjectId() const { return 0; }
};

}  // namespace game
