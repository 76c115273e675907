// Data asset of one development profile: what a build of its type shows and logs.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/core/Log.h"

#include "game/foundation/services/DevelopmentProfileType.h"

namespace game {

/// Log filter of a profile, in the numbering of the authored data.
enum class LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The developer log level that keeps lines of `type` and of every more severe type.
engine::LogLevel ToLogLevel(LogType type);

/// Data (Resources "Settings/DevelopmentProfiles/<TYPE>"): every field optional; the defaults
/// are those of a production build.
struct DevelopmentProfileDataSO {
  DevelopmentProfileType developmentProfileType = DevelopmentProfileType::PRODUCTION;
  /// Whether forced tutorials may start by themselves.
  bool canShowTutorials = true;
  /// Whether the in-game log viewer is shown.
  bool canShowReporter = false;
  /// Whether the frame-rate display is shown.
  bool canShowFPS = false;
  /// Filter set on the developer log. Default Warning.
  LogType systemLogType = LogType::Warning;
  /// Whether the developer options button is shown.
  bool canShowBuildDevOptionsButton = false;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

/// Asset reader of LogType: "Error", "Assert", "Warning", "Log", "Exception" or the number.
void Read(const nlohmann::json& j, LogType& type, engine::ReadContext& ctx);

}  // namespace game
