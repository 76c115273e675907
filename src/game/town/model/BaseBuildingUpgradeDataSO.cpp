// One upgrade track: level lookups and perk sums.
#include "game/town/model/BaseBuildingUpgradeDataSO.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/assets/JsonRead.h"

#include "game/town/model/BuildingUpgradeIncomeIncreasePerk.h"

namespace game {
namespace {

// Answers what the next level of one upgrade track costs and what the levels already bought add up
// to. Levels count from 1 and are found by position, so level 3 sits at index 2; Read checks this
// numbering and GetUpgradeDataOfLevel relies on it. Purchases go through GetNextLevelToBuy, while
// sums such as SumPerksOfType walk the levels with ForEachCountedLevel. The saved level is not
// kept here: callers pass it in, and it may be out of range.
bool IsRewardOrCapacityOf(const BaseBuildingUpgradePerk& perk, int inventoryId) {
  const auto type = perk.GetUpgradePerkType();
  return (type == BuildingUpgradePerkType::Inventory_Reward_Increase ||
          type == BuildingUpgradePerkType::Inventory_Capacity_Increase) &&
         perk.GetSubjectId() == inventoryId;
}

// The first income perk of a level counts, and only for its own currency.
double FirstIncomeOf(const BaseBuildingUpgradeLevelInfo& info, int currencyId) {
  for (const auto& perk : info.buildingUpgradePerks) {
    const auto* income = dynamic_cast<const BuildingUpgradeIncomeIncreasePerk*>(perk.get());
    if (!income) continue;
    // The search ends at the first income perk even if its currency differs: with perks for
    // currency 2 and then 1, asking for currency 1 gives 0.
    return income->currencyId == currencyId ? income->incomeIncrease : 0.0;
  }
  return 0.0;
}

}  // namespace

void BaseBuildingUpgradeDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "componentId", componentId, ctx);
  engine::ReadOptional(j, "upgradeName", upgradeName, ctx);
  engine::ReadOptional(j, "upgradeSprite", upgradeSprite, ctx);
  engine::ReadOptional(j, "upgradeDescription", upgradeDescription, ctx);
  engine::ReadOptional(j, "buildingDefaultPerkValues", buildingDefaultPerkValues, ctx);
  // Returning here also protects the lookup below, since at() throws when the key is missing.
  if (!engine::ReadOptional(j, "baseBuildingUpgradeLevelInfos", baseBuildingUpgradeLevelInfos, ctx)) return;
  // Lookups go by position while the screens and the arrow test compare "level" with saved levels, so
  // both must agree; an absent number takes its position.
  auto listScope = ctx.Field("baseBuildingUpgradeLevelInfos");
  const auto& levels = j.at("baseBuildingUpgradeLevelInfos");
  for (std::size_t i = 0; i < baseBuildingUpgradeLevelInfos.size(); ++i) {
    auto& info = baseBuildingUpgradeLevelInfos[i];
    const int expected = static_cast<int>(i) + 1;
    // The raw JSON is asked because info.level alone cannot tell an absent number from a written
    // one.
    if (levels[i].is_object() && !levels[i].contains("level")) {
      info.level = expected;
    } else if (info.level != expected) {
      // The index scope makes the error point at the faulty entry. A third entry with level 5 is
      // reported as position 2, which must be 3.
      auto scope = ctx.Index(i);
      ctx.FieldError("level " + std::to_string(info.level) + " is at position " + std::to_string(i) + "; it must be " +
                     std::to_string(expected));
    }
  }
}

BuildingPurchaseResult BaseBuildingUpgradeDataSO::CheckUpgrade(int savedLevel) const {
  const BaseBuildingUpgradeLevelInfo* next = GetNextLevelToBuy(savedLevel);
  return next ? next->CheckUpgrade() : BuildingPurchaseResult::MaxLevel;
}

// The saved level is not raised here; the caller has to store the new one according to the result.
BuildingPurchaseResult BaseBuildingUpgradeDataSO::PayForNextLevel(int savedLevel) const {
  const BaseBuildingUpgradeLevelInfo* next = GetNextLevelToBuy(savedLevel);
  return next ? next->PayUpgradeCosts() : BuildingPurchaseResult::MaxLevel;
}

// A first level without cost or requirement is owned from the start, so the track begins at that
// level; otherwise, or with no levels, it begins at 0.
int BaseBuildingUpgradeDataSO::GetInitialLevel() const {
  if (baseBuildingUpgradeLevelInfos.empty()) return 0;
  const auto& first = baseBuildingUpgradeLevelInfos.front();
  return first.HasCostOrRequirement() ? 0 : first.level;
}

// With five levels, level 0 gives the first and level 9 the fifth when capped, and nullptr for
// both when not. An empty track gives nullptr either way.
const BaseBuildingUpgradeLevelInfo* BaseBuildingUpgradeDataSO::GetUpgradeDataOfLevel(int level,
                                                                                     bool capLevelData) const {
  const auto count = static_cast<std::int64_t>(baseBuildingUpgradeLevelInfos.size());
  // 64-bit index: level − 1 of INT_MIN would overflow an int.
  const std::int64_t index = static_cast<std::int64_t>(level) - 1;
  if (index >= 0 && index < count) return &baseBuildingUpgradeLevelInfos[static_cast<std::size_t>(index)];
  if (!capLevelData || count == 0) return nullptr;
  return index < 0 ? &baseBuildingUpgradeLevelInfos.front() : &baseBuildingUpgradeLevelInfos.back();
}

// Saved level 2 of 5 gives level 3, and saved level -4 gives level 1.
const BaseBuildingUpgradeLevelInfo* BaseBuildingUpgradeDataSO::GetNextLevelToBuy(int savedLevel) const {
  if (IsFullyUpgraded(savedLevel)) return nullptr;
  // A negative saved level is broken data; the next purchase is still the first level.
  return GetUpgradeDataOfLevel(std::max(savedLevel, 0) + 1, false);
}

// A saved level beyond the end of the list also counts as fully upgraded.
bool BaseBuildingUpgradeDataSO::IsFullyUpgraded(int level) const { return level >= GetLevelCount(); }

// Visits levels in ascending order up to and including the saved one: with five levels, saved 3
// visits 1, 2 and 3, saved 9 visits all five, and saved 0 visits none, even if the first level is
// free.
void BaseBuildingUpgradeDataSO::ForEachCountedLevel(
    int savedLevel, const std::function<void(const BaseBuildingUpgradeLevelInfo&)>& fn) const {
  // Clamped to the real levels, so a corrupt saved level of two billion does not loop two billion times.
  const int from = std::max(GetInitialLevel(), 1);
  const int to = std::min(savedLevel, GetLevelCount());
  for (int level = from; level <= to; ++level)
    if (const auto* info = GetUpgradeDataOfLevel(level, false)) fn(*info);
}

// Default perks come first and are passed on even when no level has been bought.
void BaseBuildingUpgradeDataSO::ForEachPerkUpTo(int savedLevel,
                                                const std::function<void(const BaseBuildingUpgradePerk&)>& fn) const {
  for (const auto& perk : buildingDefaultPerkValues)
    if (perk) fn(*perk);
  ForEachCountedLevel(savedLevel, [&](const BaseBuildingUpgradeLevelInfo& info) {
    for (const auto& perk : info.buildingUpgradePerks)
      if (perk) fn(*perk);
  });
}

// The pointers refer into this track's own list, so they must not be kept after that list changes.
std::vector<const BaseBuildingUpgradeLevelInfo*> BaseBuildingUpgradeDataSO::GetCountedLevels(int savedLevel) const {
  std::vector<const BaseBuildingUpgradeLevelInfo*> levels;
  ForEachCountedLevel(savedLevel, [&](const BaseBuildingUpgradeLevelInfo& info) { levels.push_back(&info); });
  return levels;
}

// Each level adds at most one perk, and the default perks are left out. The sum is kept in double
// so that rounding to float happens once, at the end.
float BaseBuildingUpgradeDataSO::GetIncomeIncreaseOfLevels(int currencyId, int savedLevel) const {
  double sum = 0.0;
  const int to = std::min(savedLevel, GetLevelCount());
  for (int level = 1; level <= to; ++level)
    if (const auto* info = GetUpgradeDataOfLevel(level, false)) sum += FirstIncomeOf(*info, currencyId);
  return static_cast<float>(sum);
}

float BaseBuildingUpgradeDataSO::GetInitialLevelIncomeIncrease(int currencyId) const {
  // An initial level of 0 finds no entry, which makes the result 0.
  const auto* info = GetUpgradeDataOfLevel(GetInitialLevel(), false);
  return info ? static_cast<float>(FirstIncomeOf(*info, currencyId)) : 0.0f;
}

// Counts each perk of the type whatever its subject. With a default of 5 and two bought levels of
// 10, the result is 25 with defaults and 20 without.
float BaseBuildingUpgradeDataSO::SumPerksOfType(BuildingUpgradePerkType type, int savedLevel, bool withDefaults) const {
  double sum = 0.0;
  auto add = [&](const std::vector<std::shared_ptr<BaseBuildingUpgradePerk>>& perks) {
    for (const auto& perk : perks)
      if (perk && perk->GetUpgradePerkType() == type) sum += perk->GetUpgradePerkAmount();
  };
  if (withDefaults) add(buildingDefaultPerkValues);
  ForEachCountedLevel(savedLevel, [&](const BaseBuildingUpgradeLevelInfo& info) { add(info.buildingUpgradePerks); });
  return static_cast<float>(sum);
}

// Several usage perks for the same inventory in one level all count; default perks do not.
float BaseBuildingUpgradeDataSO::GetInventoryUsageOfLevels(int inventoryId, int savedLevel) const {
  double sum = 0.0;
  ForEachCountedLevel(savedLevel, [&](const BaseBuildingUpgradeLevelInfo& info) {
    for (const auto& perk : info.buildingUpgradePerks)
      if (perk && perk->GetUpgradePerkType() == BuildingUpgradePerkType::Inventory_Usage &&
          perk->GetSubjectId() == inventoryId)
        sum += perk->GetUpgradePerkAmount();
  });
  return static_cast<float>(sum);
}

float BaseBuildingUpgradeDataSO::GetInventoryCapacityOfLevels(int inventoryId, int savedLevel) const {
  double sum = 0.0;
  ForEachCountedLevel(savedLevel, [&](const BaseBuildingUpgradeLevelInfo& info) {
    for (const auto& perk : info.buildingUpgradePerks) {
      if (perk && IsRewardOrCapacityOf(*perk, inventoryId)) {
        sum += perk->GetUpgradePerkAmount();
        // Only the first matching perk of a level counts, whether it is a reward or a capacity
        // perk, so the order in the data matters.
        break;
      }
    }
  });
  return static_cast<float>(sum);
}

// Adds to what the caller passes in without clearing it first, starting with the default perks.
void BaseBuildingUpgradeDataSO::AddPerkTotals(int savedLevel, BuildingUpgradePerkTotals& totals) const {
  for (const auto& perk : buildingDefaultPerkValues) totals.Add(perk.get());
  ForEachCountedLevel(savedLevel, [&](const BaseBuildingUpgradeLevelInfo& info) {
    for (const auto& perk : info.buildingUpgradePerks) totals.Add(perk.get());
  });
}

}  // namespace game
