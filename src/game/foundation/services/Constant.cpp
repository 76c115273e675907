// Build version text.
#include "game/foundation/services/Constant.h"

#include "engine/text/Format.h"

#include "game/foundation/services/VersionCodeFetcher.h"

namespace game {

// Fills the format by position: the version name goes to {0} and the version code to {1}.
std::string Constant::BuildVersionCodeString() {
  return engine::Format(BuildVersionCodeFormat, VersionCodeFetcher::GetIOSBundleVersion(),
                        VersionCodeFetcher::GetBundleVersionCode());
}

}  // namespace game
