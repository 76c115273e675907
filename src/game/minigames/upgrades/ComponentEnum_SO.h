// Names one upgradable machine component.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// A data asset ({"name": "Excavator"}). `name` is the component's identity in the saved
/// records (compared exactly) and the title of its upgrade row. Where a component keys a map it
/// is compared by identity (the shared asset), not by name.
class ComponentEnum_SO {
 public:
  std::string name;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
  /// The shared asset at `path`, or empty after a logged error.
  static std::shared_ptr<ComponentEnum_SO> Load(std::string_view path);
};

}  // namespace game
