// Version values from the platform's build information.
#include "game/foundation/services/VersionCodeFetcher.h"

#include "engine/core/Log.h"
#include "engine/platform/BuildInfo.h"

namespace game {

// Passes on the version values of the platform's build information, turning an absent version code
// into a logged warning and -1 so callers get a plain integer.
std::int32_t VersionCodeFetcher::GetBundleVersionCode() {
  if (auto code = engine::BuildInfo::VersionCode()) return *code;
  engine::Log::Warning("Failed to get Android bundle version code: this build defines no version code");
  return -1;
}

std::string VersionCodeFetcher::GetIOSBundleVersion() { return engine::BuildInfo::VersionName(); }

}  // namespace game
