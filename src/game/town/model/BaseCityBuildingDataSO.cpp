// The definition of a building.
#include "game/town/model/BaseCityBuildingDataSO.h"

#include "engine/assets/JsonRead.h"

#include "game/town/model/BuildingDataReadHelpers.h"
#include "game/town/model/BuildingInventoryItemCost.h"

namespace game {

// Loads a building definition, checks and charges its install price, and sums what its upgrade
// tracks provide or consume. The install path tests requirements, then the combined costs, and
// only then lets each cost deduct itself. The track sums hold no state of their own: they take the
// slot's saved levels as an argument and match them to tracks by list position. The destructor is
// pure virtual to keep the class abstract, yet needs this body because derived destructors call
// it.
BaseCityBuildingDataSO::~BaseCityBuildingDataSO() = default;

void BaseCityBuildingDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // The zero test runs only after a successful read, so the default 0 left by a missing field is
  // not reported as a bad value.
  if (engine::ReadRequired(j, "buildingType", buildingType, ctx) && buildingType == 0) {
    // Held in a named variable so that it lives until the block ends and still applies when
    // FieldError runs.
    auto scope = ctx.Field("buildingType");
    ctx.FieldError("must not be 0 (0 marks an empty slot)");
  }
  engine::ReadOptional(j, "buildingStructureType", buildingStructureType, ctx);
  if (engine::ReadRequired(j, "buildingId", buildingId, ctx) && buildingId <= 0) {
    auto scope = ctx.Field("buildingId");
    ctx.FieldError("must be above 0 (saved slots use 0 for no building)");
  }
  engine::ReadOptional(j, "buildingUISprite", buildingUISprite, ctx);
  engine::ReadOptional(j, "buildingName", buildingName, ctx);
  engine::ReadOptional(j, "buildingDescription", buildingDescription, ctx);
  engine::ReadOptional(j, "buildingIcon", buildingIcon, ctx);
  // The optional is tested before it is dereferenced, because a successful read alone is not taken
  // to mean that it holds a duration.
  if (engine::ReadOptional(j, "buildingInstallTime", buildingInstallTime, ctx) && buildingInstallTime &&
      buildingInstallTime->GetTotalSeconds() < 0.0) {
    auto scope = ctx.Field("buildingInstallTime");
    ctx.FieldError("must not be negative");
  }
  engine::ReadOptional(j, "canWatchAdToInstall", canWatchAdToInstall, ctx);
  building_data::ReadNonNegative(j, "gemCostToSkipTimer", gemCostToSkipTimer, ctx, engine::FieldMode::Optional);
  engine::ReadOptional(j, "buildingInstallCosts", buildingInstallCosts, ctx);
  engine::ReadOptional(j, "buildingInstallRequirements", buildingInstallRequirements, ctx);
  engine::ReadOptional(j, "buildingUpgradesDataSO", buildingUpgradesDataSO, ctx);
}

BuildingCostLedger BaseCityBuildingDataSO::GetInstallCostTotals() const {
  BuildingCostLedger ledger;
  for (const auto& cost : buildingInstallCosts)
    if (cost) cost->AddTo(ledger);
  return ledger;
}

BuildingPurchaseResult BaseCityBuildingDataSO::CheckInstall() const {
  if (!AreBuildingInstallRequirementsMet()) return BuildingPurchaseResult::RequirementNotMet;
  return GetInstallCostTotals().Check();
}

BuildingPurchaseResult BaseCityBuildingDataSO::PayBuildingInstallCosts() const {
  const BuildingPurchaseResult result = CheckInstall();
  // Leaving here on any shortage keeps the payment all or nothing, as the loop below deducts
  // without checking again.
  if (result != BuildingPurchaseResult::Done) return result;
  for (const auto& cost : buildingInstallCosts)
    if (cost) cost->DeductBuildingCost();
  return result;
}

bool BaseCityBuildingDataSO::CanPayBuildingInstallCost() const {
  return GetInstallCostTotals().Check() == BuildingPurchaseResult::Done;
}

bool BaseCityBuildingDataSO::AreBuildingInstallRequirementsMet() const {
  for (const auto& requirement : buildingInstallRequirements)
    if (requirement && !requirement->IsBuildingRequirementMet()) return false;
  return true;
}

bool BaseCityBuildingDataSO::HasInstallTimer() const {
  return buildingInstallTime && buildingInstallTime->GetTotalSeconds() > 0.0;
}

const std::vector<std::shared_ptr<const BaseBuildingUpgradeDataSO>>& BaseCityBuildingDataSO::GetUpgradeTracks() const {
  // The result is a reference, so the empty list must outlive the call; a static one can be shared
  // by every building without tracks.
  static const std::vector<std::shared_ptr<const BaseBuildingUpgradeDataSO>> kNone;
  return buildingUpgradesDataSO ? buildingUpgradesDataSO->buildingUpgrades : kNone;
}

int BaseCityBuildingDataSO::GetSavedLevel(const SavedLevels& savedLevels, int trackIndex) {
  // Looks up with find because the map is const, and so that asking about an untouched track adds
  // no entry.
  auto it = savedLevels.find(trackIndex);
  return it == savedLevels.end() ? 0 : it->second;
}

float BaseCityBuildingDataSO::GetBaseCurrencyGenerationPerHourOfUpgrades(int generationCurrencyId) const {
  // Adds up in double and narrows once at the end, which keeps float rounding from building up
  // across tracks.
  double sum = 0.0;
  for (const auto& track : GetUpgradeTracks())
    if (track) sum += track->GetInitialLevelIncomeIncrease(generationCurrencyId);
  return static_cast<float>(sum);
}

float BaseCityBuildingDataSO::GetTotalInventoryUsedCount(int inventoryId, const SavedLevels& savedLevels) const {
  double total = 0.0;
  for (const auto& cost : buildingInstallCosts) {
    // A cast of a null entry or of another cost kind gives nullptr, so one test skips both.
    const auto* itemCost = dynamic_cast<const BuildingInventoryItemCost*>(cost.get());
    if (itemCost && itemCost->inventoryItemId == inventoryId) {
      total = itemCost->inventoryItemCost;
      // The first cost naming the item settles the install part: entries of 5 and 3 for it start
      // the total at 5.
      break;
    }
  }
  const auto& tracks = GetUpgradeTracks();
  // Walks by index because the index is the key into the saved levels. Null tracks are skipped but
  // keep their position: in a list of track, null, track, the last one reads key 2.
  for (std::size_t i = 0; i < tracks.size(); ++i)
    if (tracks[i])
      total += tracks[i]->GetInventoryUsageOfLevels(inventoryId, GetSavedLevel(savedLevels, static_cast<int>(i)));
  return static_cast<float>(total);
}

float BaseCityBuildingDataSO::GetInventoryCapacityIncreaseCount(int inventoryId, const SavedLevels& savedLevels) const {
  double total = 0.0;
  const auto& tracks = GetUpgradeTracks();
  for (std::size_t i = 0; i < tracks.size(); ++i)
    if (tracks[i])
      total += tracks[i]->GetInventoryCapacityOfLevels(inventoryId, GetSavedLevel(savedLevels, static_cast<int>(i)));
  return static_cast<float>(total);
}

}  // namespace game
