// Reading development profiles and mapping their log filter.
#include "game/foundation/services/DevelopmentProfileDataSO.h"

#include "engine/assets/JsonRead.h"

namespace game {

// Reads one development profile from JSON and turns its log filter into an engine log level. A
// profile's Read fills the fields in place and reports problems through the context, while the
// LogType overload matches a name from its table. ToLogLevel is a separate step for whoever
// applies the filter, and several types collapse into one level there.
engine::LogLevel ToLogLevel(LogType type) {
  switch (type) {
    case LogType::Log: return engine::LogLevel::Info;
    case LogType::Warning: return engine::LogLevel::Warning;
    // The developer log has no assert or exception levels; both are errors there.
    case LogType::Assert:
    case LogType::Error:
    case LogType::Exception: return engine::LogLevel::Error;
  }
  // Reached only by a value outside the five enumerators, for example 7 cast to LogType; it gets
  // Info, as Log does.
  return engine::LogLevel::Info;
}

void Read(const nlohmann::json& j, LogType& type, engine::ReadContext& ctx) {
  engine::ReadEnumByName(j, type, ctx,
                         {{"Error", LogType::Error},
                          {"Assert", LogType::Assert},
                          {"Warning", LogType::Warning},
                          {"Log", LogType::Log},
                          {"Exception", LogType::Exception}});
}

void DevelopmentProfileDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  // Returning here leaves the fields as they were.
  if (!j.is_object()) {
    ctx.TypeError("profile object", j.type_name());
    return;
  }
  engine::ReadRequired(j, "developmentProfileType", developmentProfileType, ctx);
  engine::ReadOptional(j, "canShowTutorials", canShowTutorials, ctx);
  engine::ReadOptional(j, "canShowReporter", canShowReporter, ctx);
  engine::ReadOptional(j, "canShowFPS", canShowFPS, ctx);
  engine::ReadOptional(j, "systemLogType", systemLogType, ctx);
  engine::ReadOptional(j, "canShowBuildDevOptionsButton", canShowBuildDevOptionsButton, ctx);
}

}  // namespace game
