// Upgradable machine components: the shared base, loading and type registration.
#include "game/minigames/upgrades/BaseComponentConfig_SO.h"

#include <algorithm>

#include "engine/assets/JsonRead.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"

#include "game/minigames/upgrades/ComponentConfigs.h"
#include "game/minigames/upgrades/ComponentUpgradeRewards.h"

namespace game {

namespace upgrade_detail {
// Implements what all machine components share: reading the asset, pricing the next upgrade and
// applying it. `level` is the link between the steps, since it selects the table row for both
// GetUpgradeCost and GetUpgradeReward, and Upgrade then moves it on. Upgrade tests neither cost
// nor limit, so callers ask IsUpgradePossible first and fetch the row's cost and reward before
// upgrading.
void LogWrongKind(std::string_view path, const char* kind) {
  engine::Log::Error("BaseComponentConfig_SO: '" + std::string(path) + "' is not a " + kind);
}
}  // namespace upgrade_detail

// Runs ahead of every load and read here, because "$type" can only be resolved for registered
// kinds. The strings are the names that assets use, so renaming one breaks the assets that mention
// it.
void RegisterUpgradeTypes() {
  using Configs = engine::TypeRegistry<BaseComponentConfig_SO>;
  Configs::SetBaseName("machine component");
  Configs::Register<ExcavatorConfig_SO>("ExcavatorConfig_SO");
  Configs::Register<RopeConfig_SO>("RopeConfig_SO");
  Configs::Register<VacuumConfig_SO>("VacuumConfig_SO");
  Configs::Register<PipeSpeedConfig_SO>("PipeSpeedConfig_SO");
  Configs::Register<PipeWaterConfig_SO>("PipeWaterConfig_SO");

  using Rewards = engine::TypeRegistry<UpgradeReward>;
  Rewards::SetBaseName("upgrade reward");
  Rewards::Register<PipeSpeedUpgradeReward>("PipeSpeedUpgradeReward");
  Rewards::Register<PipeWaterUpgradeReward>("PipeWaterUpgradeReward");
  Rewards::Register<ExcavatorUpgradeReward>("ExcavatorUpgradeReward");
  Rewards::Register<VacuumUpgradeReward>("VacuumUpgradeReward");
  Rewards::Register<RopeUpgradeReward>("RopeUpgradeReward");
}

std::string BaseComponentConfig_SO::GetComponentName() const {
  return componentEnum ? componentEnum->name : std::string();
}

int BaseComponentConfig_SO::GetMaxLevel() const { return upgradeData ? upgradeData->GetTotalUpgradeCount() : 0; }

int BaseComponentConfig_SO::GetUpgradeCost() const {
  if (!upgradeData) {
    engine::Log::Error("BaseComponentConfig_SO '" + GetComponentName() + "' has no upgrade table");
    return 0;
  }
  return upgradeData->GetUpgradeCost(level);
}

std::shared_ptr<UpgradeReward> BaseComponentConfig_SO::GetUpgradeReward() const {
  if (!upgradeData) {
    engine::Log::Error("BaseComponentConfig_SO '" + GetComponentName() + "' has no upgrade table");
    return nullptr;
  }
  // In a const method weak_from_this yields a pointer to const, hence the cast below. If no
  // shared_ptr owns this component, the lock gives an empty owner.
  auto reward = upgradeData->GetUpgradeReward(level);
  // A reward that names no component upgrades the one whose table holds it.
  if (reward) reward->BindOwnerIfUnset(std::const_pointer_cast<BaseComponentConfig_SO>(weak_from_this().lock()));
  return reward;
}

// With N = 5 a finite component can upgrade at levels 1 to 5; the fifth upgrade leaves it at 6,
// and 6 < 6 ends it.
bool BaseComponentConfig_SO::IsUpgradePossible() const { return isInfinite || level < GetMaxLevel() + 1; }

void BaseComponentConfig_SO::Upgrade(float newValue) {
  level += 1;
  levelToDisplay += 1;
  // With N = 5 an infinite component goes from 5 to 6 and back to 5, so row 5 is offered again,
  // while levelToDisplay keeps counting.
  if (isInfinite) level = std::min(level, GetMaxLevel());
  value = newValue;
  // Raised last, so listeners read the new levels and value.
  OnUpgrade.Raise();
}

void BaseComponentConfig_SO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  RegisterUpgradeTypes();
  {
    auto scope = ctx.Field("componentEnum");
    auto it = j.is_object() ? j.find("componentEnum") : j.end();
    if (!j.is_object() || it == j.end() || it->is_null()) {
      ctx.FieldError("missing: a component needs its name asset (a path or {\"name\": ...})");
    } else if (it->is_string()) {
      componentEnum = ComponentEnum_SO::Load(it->get<std::string>());
      if (!componentEnum) ctx.FieldError("'" + it->get<std::string>() + "' did not load");
    } else {
      // The old pointer is dropped so that inline data is not read through a pointer to a name
      // asset others may share.
      componentEnum.reset();
      engine::ReadValue(*it, componentEnum, ctx);
    }
  }
  engine::ReadOptional(j, "level", level, ctx);
  engine::ReadOptional(j, "isInfinite", isInfinite, ctx);
  {
    auto scope = ctx.Field("upgradeData");
    auto it = j.is_object() ? j.find("upgradeData") : j.end();
    if (!j.is_object() || it == j.end() || it->is_null()) {
      ctx.FieldError("missing: a component needs its upgrade table (a path or an inline table)");
    } else if (it->is_string()) {
      // A path yields the shared table from the asset cache; an inline object gives this component
      // a table of its own.
      upgradeData = engine::Resources::Load<UpgradeData_SO>(it->get<std::string>());
      if (!upgradeData) ctx.FieldError("'" + it->get<std::string>() + "' did not load");
    } else {
      upgradeData.reset();
      engine::ReadValue(*it, upgradeData, ctx);
    }
  }
  engine::ReadOptional(j, "levelToDisplay", levelToDisplay, ctx);
  engine::ReadOptional(j, "value", value, ctx);
}

std::shared_ptr<BaseComponentConfig_SO> BaseComponentConfig_SO::Load(std::string_view path) {
  RegisterUpgradeTypes();
  return engine::Resources::Load<BaseComponentConfig_SO>(path);
}

}  // namespace game
