// A component's upgrade table: one row per level with its coin cost and reward.
#pragma once

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/minigames/upgrades/UpgradeReward.h"

namespace game {

/// One row: the price in coins of the upgrade bought at this level, and what it does.
struct UpgradeData {
  int cost = 0;
  std::shared_ptr<UpgradeReward> reward;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// Levels 1..N with no gaps (checked when read); N is the number of upgrades.
class UpgradeData_SO {
 public:
  /// Level → row.
  std::map<int, game::UpgradeData> upgradeData;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  const std::map<int, game::UpgradeData>& UpgradeData() const { return upgradeData; }
  /// N, the number of rows.
  int GetTotalUpgradeCount() const { return static_cast<int>(upgradeData.size()); }
  /// The row's cost; 0 with an error line when the table has no row for `level`.
  int GetUpgradeCost(int level) const;
  /// The row's reward; empty with an error line when the table has no row for `level`.
  std::shared_ptr<UpgradeReward> GetUpgradeReward(int level) const;
  /// Whether the table has a row for `level`.
  bool HasLevel(int level) const { return upgradeData.count(level) > 0; }
};

}  // namespace game
