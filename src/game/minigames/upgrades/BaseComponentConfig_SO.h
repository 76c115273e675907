// One upgradable machine component: its live level and value, its upgrade table and its upgrade event.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/event/Event.h"

#include "game/minigames/upgrades/ComponentEnum_SO.h"
#include "game/minigames/upgrades/UpgradeData_SO.h"

namespace game {

/// A data asset: one shared object for the whole run. Its level and value are written by its
/// game's upgrade manager when that game's scene comes up and stay in memory after the scene
/// goes. Always load components through `Load` (or a container): the asset cache is per type,
/// so loading one path as two different C++ types would make two objects.
///
/// Kinds ("$type"): ExcavatorConfig_SO, RopeConfig_SO, VacuumConfig_SO, PipeSpeedConfig_SO,
/// PipeWaterConfig_SO. Each keeps a settings record (`Settings`) that `Init` fills from `value`.
class BaseComponentConfig_SO : public std::enable_shared_from_this<BaseComponentConfig_SO> {
 public:
  virtual ~BaseComponentConfig_SO() = default;

  std::shared_ptr<ComponentEnum_SO> componentEnum;
  /// The level whose table row prices and defines the next upgrade. Default 1.
  int level = 1;
  /// Upgradable for ever: once at level N, row N is offered again and again.
  bool isInfinite = false;
  std::shared_ptr<UpgradeData_SO> upgradeData;
  /// The level shown to the player. Default 1.
  int levelToDisplay = 1;
  /// The current setting; its meaning depends on the kind.
  float value = 0.0f;
  /// Raised by every upgrade, after level, display level, value and settings have changed.
  engine::Event<> OnUpgrade;

  // ---- per kind
  /// The kind's default setting.
  virtual float GetDefaultValue() const { return 0.0f; }
  /// Pushes `value` into the settings record.
  virtual void Init() {}
  /// Resets the settings and `value` to the kind's defaults.
  virtual void SetDefault() {}

  // ---- accessors
  const std::shared_ptr<UpgradeData_SO>& UpgradeData() const { return upgradeData; }
  int GetLevel() const { return level; }
  bool IsInifiniteUpgrade() const { return isInfinite; }
  int GetDisplayLevel() const { return levelToDisplay; }
  float GetValue() const { return value; }
  void SetValue(float newValue) { value = newValue; }
  void SetLevel(int newLevel) { level = newLevel; }
  void SetDisplayLevel(int newLevel) { levelToDisplay = newLevel; }
  /// The name of `componentEnum`; "" without one.
  std::string GetComponentName() const;
  /// N, the number of rows of the table (0 without a table).
  int GetMaxLevel() const;
  /// The cost of the table row at `level` (0 with an error line when there is none).
  int GetUpgradeCost() const;
  /// The reward of the table row at `level` (empty with an error line when there is none).
  std::shared_ptr<UpgradeReward> GetUpgradeReward() const;
  /// Whether another upgrade can be bought: always when infinite, else while level ≤ N.
  bool IsUpgradePossible() const;

  /// One upgrade: level and display level +1 (an infinite component stays at most at N),
  /// `value` = `newValue`, then `OnUpgrade`.
  void Upgrade(float newValue);

  /// Reads the base fields; kinds read theirs after calling this.
  virtual void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  /// The shared component at `path`, of whatever kind its "$type" names; empty after a logged error.
  static std::shared_ptr<BaseComponentConfig_SO> Load(std::string_view path);
  /// The shared component at `path` as kind T; empty (logged) when it is another kind.
  template <class T>
  static std::shared_ptr<T> LoadAs(std::string_view path);
};

namespace upgrade_detail {
/// One error line: the asset at `path` is not of the kind asked for.
void LogWrongKind(std::string_view path, const char* kind);
}  // namespace upgrade_detail

/// Registers the component and reward kinds for "$type" reading (idempotent; the loaders call it).
void RegisterUpgradeTypes();

template <class T>
std::shared_ptr<T> BaseComponentConfig_SO::LoadAs(std::string_view path) {
  auto loaded = Load(path);
  auto typed = std::dynamic_pointer_cast<T>(loaded);
  if (loaded && !typed) upgrade_detail::LogWrongKind(path, typeid(T).name());
  return typed;
}

}  // namespace game
