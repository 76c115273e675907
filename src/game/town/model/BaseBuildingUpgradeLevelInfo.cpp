// One level of an upgrade track.
#include "game/town/model/BaseBuildingUpgradeLevelInfo.h"

#include "engine/assets/JsonRead.h"

namespace game {

// Loads one upgrade level from JSON, then decides whether it can be bought and charges for it.
// Affordability questions fold the cost entries into a temporary ledger, while payment goes back
// to the entries, so what a cost adds to the ledger has to match what it deducts. The purchase
// check looks at requirements before prices, so an unmet requirement hides a shortage of currency
// or items.
void BaseBuildingUpgradeLevelInfo::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadOptional(j, "level", level, ctx);
  engine::ReadOptional(j, "buildingUpgradeCosts", buildingUpgradeCosts, ctx);
  engine::ReadOptional(j, "buildingUpgradeRequirements", buildingUpgradeRequirements, ctx);
  engine::ReadOptional(j, "buildingUpgradePerks", buildingUpgradePerks, ctx);
}

BuildingCostLedger BaseBuildingUpgradeLevelInfo::GetCostTotals() const {
  BuildingCostLedger ledger;
  for (const auto& cost : buildingUpgradeCosts)
    if (cost) cost->AddTo(ledger);
  return ledger;
}

BuildingPurchaseResult BaseBuildingUpgradeLevelInfo::CheckUpgrade() const {
  if (!CanMeetUpgradeRequirement()) return BuildingPurchaseResult::RequirementNotMet;
  return GetCostTotals().Check();
}

BuildingPurchaseResult BaseBuildingUpgradeLevelInfo::PayUpgradeCosts() const {
  const BuildingCostLedger ledger = GetCostTotals();
  BuildingPurchaseResult result = BuildingPurchaseResult::Done;
  if (!CanMeetUpgradeRequirement()) result = BuildingPurchaseResult::RequirementNotMet;
  else result = ledger.Check();
  // Has to come before the loop, since the deductions report no result and nothing rolls them
  // back. With 100 coins and two costs of 60, the ledger holds 120 and neither cost is taken.
  if (result != BuildingPurchaseResult::Done) return result;
  // Each cost deducts itself in list order, as the data lists them.
  for (const auto& cost : buildingUpgradeCosts)
    if (cost) cost->DeductUpgradeBuildingCost();
  return result;
}

bool BaseBuildingUpgradeLevelInfo::CanUpgrade() const { return CanSpendUpgradeCost() && CanMeetUpgradeRequirement(); }

bool BaseBuildingUpgradeLevelInfo::CanSpendUpgradeCost() const {
  return GetCostTotals().Check() == BuildingPurchaseResult::Done;
}

bool BaseBuildingUpgradeLevelInfo::CanMeetUpgradeRequirement() const {
  for (const auto& requirement : buildingUpgradeRequirements)
    if (requirement && !requirement->IsUpgradeRequirementMet()) return false;
  return true;
}

bool BaseBuildingUpgradeLevelInfo::CanSpendInventory() const { return GetCostTotals().CanSpendItems(); }

bool BaseBuildingUpgradeLevelInfo::CanSpendCoin() const { return GetCostTotals().CanSpendCurrencies(); }

// Goes by list size, not by amounts, so an entry with a price of 0 still keeps the level from
// counting as free.
bool BaseBuildingUpgradeLevelInfo::HasCostOrRequirement() const {
  return !buildingUpgradeCosts.empty() || !buildingUpgradeRequirements.empty();
}

}  // namespace game
