// One level of an upgrade track: what it costs, what it requires and what it gives.
#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/town/model/BaseBuildingUpgradeCost.h"
#include "game/town/model/BaseBuildingUpgradePerk.h"
#include "game/town/model/BaseBuildingUpgradeRequirement.h"
#include "game/town/model/BuildingCostLedger.h"
#include "game/town/model/BuildingPurchaseResult.h"

namespace game {

/// A plain record inside a track. Costs are checked as a whole (two coin costs add up). Null list
/// entries are skipped by every operation.
/// Data: "level" (optional, must equal its position + 1), "buildingUpgradeCosts",
/// "buildingUpgradeRequirements", "buildingUpgradePerks" (lists with "$type" entries, optional).
class BaseBuildingUpgradeLevelInfo {
 public:
  /// Reads the fields; the track checks "level" against the position.
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// Pays every cost when CheckUpgrade gives Done; otherwise changes nothing. Returns the check.
  BuildingPurchaseResult PayUpgradeCosts() const;

  /// RequirementNotMet, NotEnoughCurrency, NotEnoughItems or Done; changes nothing.
  BuildingPurchaseResult CheckUpgrade() const;
  /// CanSpendUpgradeCost() and CanMeetUpgradeRequirement().
  bool CanUpgrade() const;
  /// Whether every cost, currencies and items together, can be paid now.
  bool CanSpendUpgradeCost() const;
  /// Whether every requirement is met (an empty list is).
  bool CanMeetUpgradeRequirement() const;
  /// Whether the item costs can be paid (currency costs are not looked at).
  bool CanSpendInventory() const;
  /// Whether the currency costs can be paid (item costs are not looked at).
  bool CanSpendCoin() const;
  /// Whether the level has at least one cost or requirement entry (a free level is owned at placement).
  bool HasCostOrRequirement() const;
  /// The totals of every cost of the level.
  BuildingCostLedger GetCostTotals() const;

  /// Level number, equal to its position in the track + 1.
  int level = 0;
  std::vector<std::shared_ptr<BaseBuildingUpgradeCost>> buildingUpgradeCosts;
  std::vector<std::shared_ptr<BaseBuildingUpgradeRequirement>> buildingUpgradeRequirements;
  std::vector<std::shared_ptr<BaseBuildingUpgradePerk>> buildingUpgradePerks;
};

}  // namespace game
