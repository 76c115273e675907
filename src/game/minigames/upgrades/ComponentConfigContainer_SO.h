// The upgradable components of one machine game.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/minigames/upgrades/BaseComponentConfig_SO.h"

namespace game {

/// A data asset: {"componentConfigs": ["MiniGame/Upgrades/Excavator", ...]} (component paths, or
/// inline components with "$type"). Keyed by each component's ComponentEnum_SO by identity, in
/// authored order; a second component with the same ComponentEnum_SO asset is an error and skipped.
class ComponentConfigContainer_SO {
 public:
  using Entry = std::pair<std::shared_ptr<ComponentEnum_SO>, std::shared_ptr<BaseComponentConfig_SO>>;
  /// ComponentEnum_SO → component, in order. Empty when made.
  std::vector<Entry> componentConfigs;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
  /// Adds `config` under its componentEnum; false (logged) when that key is taken or missing.
  bool Add(std::shared_ptr<BaseComponentConfig_SO> config);
  /// A new list of the components, in order.
  std::vector<std::shared_ptr<BaseComponentConfig_SO>> GetComponentConfigs() const;
  /// The component keyed by `componentEnum`, or empty.
  std::shared_ptr<BaseComponentConfig_SO> GetComponentConfig(
      const std::shared_ptr<ComponentEnum_SO>& componentEnum) const;

  /// The shared container at `path`; empty after a logged error.
  static std::shared_ptr<ComponentConfigContainer_SO> Load(std::string_view path);
};

}  // namespace game
