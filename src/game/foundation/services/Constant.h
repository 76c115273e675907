// Shared constant texts: the build version line.
#pragma once

#include <string>

namespace game {

class Constant {
 public:
  Constant() = delete;

  static constexpr const char* BuildVersionCodeFormat = "v{0} ({1})";

  /// "v{version name} ({version code})", e.g. "v0.1.0 (1)"; the code is -1 when unreadable.
  static std::string BuildVersionCodeString();
};

}  // namespace game
