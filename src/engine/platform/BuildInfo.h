// The build's version name and code, fixed at compile time.
#pragma once

#include <optional>
#include <string>

namespace engine {

/// Read from the compile definitions TOVREN_VERSION_NAME (text) and TOVREN_VERSION_CODE (int).
class BuildInfo {
 public:
  BuildInfo() = delete;

  /// The version name, e.g. "0.1.0"; "0.0.0" when the build did not define one.
  static std::string VersionName();
  /// The version code; nullopt when the build did not define one.
  static std::optional<int> VersionCode();
};

}  // namespace engine
