// Data asset of this build: its package name and its development profile type.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

#include "game/foundation/services/DevelopmentProfileType.h"

namespace game {

/// Data (Resources "Settings/MainBuildSettings").
struct MainBuildSettingsDataSO {
  static constexpr const char* kPath = "Settings/MainBuildSettings";

  /// Package name of the build; nothing reads it at run time.
  std::string AndroidBundleIdentifier;
  /// Which development profile this build uses. Default PRODUCTION.
  DevelopmentProfileType currentBuildDevelopmentProfileType = DevelopmentProfileType::PRODUCTION;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

}  // namespace game
