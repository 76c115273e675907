// One upgrade track of a building (a house's rooms, the restaurant's chef): its levels and base perks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/town/model/BaseBuildingUpgradeLevelInfo.h"
#include "game/town/model/BaseBuildingUpgradePerk.h"
#include "game/town/model/BuildingPurchaseResult.h"
#include "game/town/model/BuildingUpgradePerkTotals.h"
#include "game/town/model/BuildingUpgradePerkType.h"

namespace game {

/// An editor-authored asset, one file per track, loaded by resource path. Level n is the entry at
/// position n − 1; a saved level of 0 owns nothing. "Counted levels" of a saved level are the level
/// numbers from GetInitialLevel() to the saved level, each looked up without capping, so level 0 and
/// levels past the end are skipped. Returned level pointers live as long as the track.
/// Data: "componentId" required; "upgradeName", "upgradeSprite" (sprite name), "upgradeDescription",
/// "buildingDefaultPerkValues" and "baseBuildingUpgradeLevelInfos" optional.
class BaseBuildingUpgradeDataSO {
 public:
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// Pays for the level after `savedLevel` when CheckUpgrade gives Done; changes nothing otherwise
  /// (MaxLevel at the top: buying past the last level does nothing). The caller stores the new level.
  BuildingPurchaseResult PayForNextLevel(int savedLevel) const;
  /// MaxLevel when no level follows `savedLevel`, else that level's CheckUpgrade.
  BuildingPurchaseResult CheckUpgrade(int savedLevel) const;

  /// 0 without levels or when the first level costs or requires anything; else the first level's number.
  int GetInitialLevel() const;
  /// Level `level` (entry level − 1), or nullptr. With `capLevelData` a level below 1 gives the first
  /// level and one past the end the last; a track without levels gives nullptr either way.
  const BaseBuildingUpgradeLevelInfo* GetUpgradeDataOfLevel(int level, bool capLevelData) const;
  /// The level a purchase after `savedLevel` would buy (uncapped), or nullptr at the top.
  const BaseBuildingUpgradeLevelInfo* GetNextLevelToBuy(int savedLevel) const;
  /// Whether `level` ≥ the number of levels (a track without levels is always fully upgraded).
  bool IsFullyUpgraded(int level) const;
  /// Number of levels.
  int GetLevelCount() const { return static_cast<int>(baseBuildingUpgradeLevelInfos.size()); }
  /// Calls fn for every default perk, then for every perk of the counted levels of `savedLevel`.
  void ForEachPerkUpTo(int savedLevel, const std::function<void(const BaseBuildingUpgradePerk&)>& fn) const;
  /// The counted levels of `savedLevel`, in level order.
  std::vector<const BaseBuildingUpgradeLevelInfo*> GetCountedLevels(int savedLevel) const;

  /// Income of levels 1 to `savedLevel`: per level only its first income perk, and only when that perk
  /// is for `currencyId` (a first perk for gems hides a later coin perk).
  float GetIncomeIncreaseOfLevels(int currencyId, int savedLevel) const;
  /// The income perk of the initial level alone, by the same first-perk rule; 0 when the initial level is 0.
  float GetInitialLevelIncomeIncrease(int currencyId) const;
  /// Sum of every perk of `type` over the counted levels, plus the default perks when `withDefaults`.
  /// For income and item perks this ignores which currency or item they name.
  float SumPerksOfType(BuildingUpgradePerkType type, int savedLevel, bool withDefaults) const;
  /// Sum of every usage perk of item `inventoryId` over the counted levels.
  float GetInventoryUsageOfLevels(int inventoryId, int savedLevel) const;
  /// Per counted level, the first reward-or-capacity perk of item `inventoryId`, summed. Defaults are
  /// not counted.
  float GetInventoryCapacityOfLevels(int inventoryId, int savedLevel) const;
  /// Adds the default perks, then every perk of the counted levels, to `totals`.
  void AddPerkTotals(int savedLevel, BuildingUpgradePerkTotals& totals) const;

  int componentId = 0;
  std::string upgradeName;
  /// Sprite name of the track's icon, e.g. "Icons/Upgrade_Chef".
  std::string upgradeSprite;
  std::string upgradeDescription;
  /// Base values of the track's effects (the restaurant's first seats, its serve time).
  std::vector<std::shared_ptr<BaseBuildingUpgradePerk>> buildingDefaultPerkValues;
  std::vector<BaseBuildingUpgradeLevelInfo> baseBuildingUpgradeLevelInfos;

 private:
  void ForEachCountedLevel(int savedLevel, const std::function<void(const BaseBuildingUpgradeLevelInfo&)>& fn) const;
};

}  // namespace game
