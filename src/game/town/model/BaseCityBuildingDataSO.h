// The definition of a building a town can hold: ids, texts, construction time, install price and tracks.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/foundation/time/TimeDuration.h"
#include "game/town/model/BaseBuildingCost.h"
#include "game/town/model/BaseBuildingRequirement.h"
#include "game/town/model/BuildingCostLedger.h"
#include "game/town/model/BuildingPurchaseResult.h"
#include "game/town/model/BuildingUpgradesDataSO.h"

namespace game {

/// An editor-authored asset, one file per building under "Buildings/", read through its "$type" (the
/// kinds are registered by RegisterBuildingTypes). Capabilities are the interfaces a kind implements
/// (ICurrencyProductionData, IPopulationIncreaseData, ...); ask with As<T>().
/// Saved levels are a slot record's map of track index → level; a missing index is level 0.
/// Data: "buildingType" (≠ 0) and "buildingId" (> 0) required; every other field optional:
/// "buildingStructureType", "buildingUISprite", "buildingName", "buildingDescription", "buildingIcon",
/// "buildingInstallTime" ({"hours","minutes","seconds"}), "canWatchAdToInstall", "gemCostToSkipTimer",
/// "buildingInstallCosts", "buildingInstallRequirements", "buildingUpgradesDataSO".
class BaseCityBuildingDataSO {
 public:
  /// Track index → saved level, the shape of a slot record's upgrade levels.
  using SavedLevels = std::map<int, int>;

  virtual ~BaseCityBuildingDataSO() = 0;

  /// Reads the base fields; kinds call this first, then read their own.
  virtual void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// Pays every install cost when CheckInstall gives Done; otherwise changes nothing. Returns the check.
  BuildingPurchaseResult PayBuildingInstallCosts() const;

  /// RequirementNotMet, NotEnoughCurrency, NotEnoughItems or Done; changes nothing.
  BuildingPurchaseResult CheckInstall() const;
  /// Whether all install costs together can be paid (an empty list can).
  bool CanPayBuildingInstallCost() const;
  /// Whether every install requirement is met (an empty list is).
  bool AreBuildingInstallRequirementsMet() const;
  /// The totals of every install cost.
  BuildingCostLedger GetInstallCostTotals() const;
  /// Whether placing the building starts a construction timer (an install time above 0 seconds).
  bool HasInstallTimer() const;

  /// Income that comes with the free starting levels: per track, the first income perk of its initial
  /// level when it is for `generationCurrencyId`.
  float GetBaseCurrencyGenerationPerHourOfUpgrades(int generationCurrencyId) const;
  /// Amount of item `inventoryId` the building consumes: its item install cost of that item (0 when it
  /// has none) plus the usage perks of every track's counted levels.
  float GetTotalInventoryUsedCount(int inventoryId, const SavedLevels& savedLevels) const;
  /// Capacity of item `inventoryId` the building provides: per counted level of every track, its first
  /// reward-or-capacity perk of the item. 0 for a building without tracks.
  float GetInventoryCapacityIncreaseCount(int inventoryId, const SavedLevels& savedLevels) const;

  /// The saved level of track `trackIndex`; 0 when absent.
  static int GetSavedLevel(const SavedLevels& savedLevels, int trackIndex);
  /// The tracks, or an empty list when the building has none.
  const std::vector<std::shared_ptr<const BaseBuildingUpgradeDataSO>>& GetUpgradeTracks() const;

  /// This definition as capability or kind T, or nullptr.
  template <class T>
  const T* As() const {
    return dynamic_cast<const T*>(this);
  }

  /// Type id copied into the slot record, where 0 means empty; never 0 for a real building.
  int buildingType = 0;
  /// Names the building's template.
  int buildingStructureType = 0;
  /// Unique within a town; copied into the slot record.
  int buildingId = 0;
  /// Sprite names (kept as text until sprites are assets).
  std::string buildingUISprite;
  std::string buildingName;
  std::string buildingDescription;
  std::string buildingIcon;
  /// Construction time; none or 0 seconds means no construction timer.
  std::optional<TimeDuration> buildingInstallTime;
  /// Kept with the data; no rule reads it.
  bool canWatchAdToInstall = true;
  /// Gems the construction pop-up charges to shorten a construction; 0 hides the gem button.
  int gemCostToSkipTimer = 2;
  std::vector<std::shared_ptr<BaseBuildingCost>> buildingInstallCosts;
  std::vector<std::shared_ptr<BaseBuildingRequirement>> buildingInstallRequirements;
  /// nullptr for a building without upgrades.
  std::shared_ptr<BuildingUpgradesDataSO> buildingUpgradesDataSO;
};

}  // namespace game
