// The installed build's version code and version name.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class VersionCodeFetcher {
 public:
  VersionCodeFetcher() = delete;

  /// The build's version code, or -1 (with one log line) when it cannot be read.
  static std::int32_t GetBundleVersionCode();
  /// The application's version name.
  static std::string GetIOSBundleVersion();
};

}  // namespace game
