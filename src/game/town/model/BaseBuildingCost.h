// One price of installing a building; its kinds are written in data with "$type".
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/foundation/economy/CommonSpriteHandler.h"
#include "game/town/model/BuildingCostType.h"

namespace game {

class BuildingCostLedger;

/// A plain record inside a building asset; it holds no state of its own.
class BaseBuildingCost {
 public:
  virtual ~BaseBuildingCost() = default;

  /// Asset reader; kinds read their own fields.
  virtual void Read(const nlohmann::json& j, engine::ReadContext& ctx) = 0;

  /// Whether this cost alone could be paid now.
  virtual bool CanSpendBuildingCost() const = 0;
  /// Takes this cost; callers check the whole list first (BaseCityBuildingDataSO::PayBuildingInstallCosts).
  virtual void DeductBuildingCost() const = 0;
  /// Icon of what is paid; nullptr when no sprite manager knows it.
  virtual CommonSpriteHandler::SpritePtr GetCostSprite() const = 0;
  /// Amount paid, at least 0.
  virtual int GetCostAmount() const = 0;
  virtual BuildingCostType GetCostType() const = 0;
  /// Adds this cost to the totals of a purchase.
  virtual void AddTo(BuildingCostLedger& ledger) const = 0;
};

}  // namespace game
