// A component's upgrade table.
#include "game/minigames/upgrades/UpgradeData_SO.h"

#include <string>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"

#include "game/minigames/upgrades/BaseComponentConfig_SO.h"

namespace game {

// Reads a component's upgrade table and answers price and reward lookups by level. Loading reports
// a negative cost or a gap in the levels through the read context, while lookups log an error for
// a level without a row.
void UpgradeData::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  engine::ReadRequired(j, "cost", cost, ctx);
  if (cost < 0) ctx.FieldError("cost must not be negative");
  engine::ReadRequired(j, "reward", reward, ctx);
}

void UpgradeData_SO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // The reward kinds must be registered before the rows are read, as each row holds a reward of
  // some kind.
  RegisterUpgradeTypes();
  engine::ReadRequired(j, "upgradeData", upgradeData, ctx);
  // The rows are priced by level, so a gap would leave a level that cannot be bought.
  auto scope = ctx.Field("upgradeData");
  // For levels 1, 2, 4 the check reports 4 where 3 was due, then stops, since later rows would be
  // off as well. An empty table passes.
  int expected = 1;
  for (const auto& [level, row] : upgradeData) {
    if (level != expected) {
      ctx.FieldError("levels must run 1.." + std::to_string(upgradeData.size()) + " without gaps; found " +
                     std::to_string(level) + " where " + std::to_string(expected) + " was due");
      break;
    }
    ++expected;
  }
}

int UpgradeData_SO::GetUpgradeCost(int level) const {
  auto it = upgradeData.find(level);
  if (it == upgradeData.end()) {
    engine::Log::Error("UpgradeData_SO: no upgrade row for level " + std::to_string(level) + " (table has " +
                       std::to_string(upgradeData.size()) + ")");
    // A price of 0 does not mark a missing row; the null from GetUpgradeReward does.
    return 0;
  }
  return it->second.cost;
}

std::shared_ptr<UpgradeReward> UpgradeData_SO::GetUpgradeReward(int level) const {
  auto it = upgradeData.find(level);
  if (it == upgradeData.end()) {
    engine::Log::Error("UpgradeData_SO: no upgrade row for level " + std::to_string(level) + " (table has " +
                       std::to_string(upgradeData.size()) + ")");
    return nullptr;
  }
  return it->second.reward;
}

}  // namespace game
