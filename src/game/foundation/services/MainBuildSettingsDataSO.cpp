// Reading the build settings.
#include "game/foundation/services/MainBuildSettingsDataSO.h"

#include "engine/assets/JsonRead.h"

namespace game {

// Fills the build settings from JSON; the profile type is required and the package name optional,
// and anything but an object is reported and leaves both fields unchanged.
void MainBuildSettingsDataSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("build settings object", j.type_name());
    return;
  }
  engine::ReadOptional(j, "AndroidBundleIdentifier", AndroidBundleIdentifier, ctx);
  engine::ReadRequired(j, "currentBuildDevelopmentProfileType", currentBuildDevelopmentProfileType, ctx);
}

}  // namespace game
