// Compile definitions become run-time values here and nowhere else.
#include "engine/platform/BuildInfo.h"

namespace engine {

std::string BuildInfo::VersionName() {
#ifdef TOVREN_VERSION_NAME
  return TOVREN_VERSION_NAME;
#else
  return "0.0.0";
#endif
}

std::optional<int> BuildInfo::VersionCode() {
#ifdef TOVREN_VERSION_CODE
  return static_cast<int>(TOVREN_VERSION_CODE);
#else
  return std::nullopt;
#endif
}

}  // namespace engine
