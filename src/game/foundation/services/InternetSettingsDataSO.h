// Data asset with the connectivity check's address, repeat interval and time-out.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"

namespace game {

/// Data (Resources "Settings/InternetSettings"): "netCheckURL" required, the rest optional.
struct InternetSettingsDataSO {
  static constexpr const char* kPath = "Settings/InternetSettings";

  /// Address the HEAD request goes to; it must answer 200 when the internet is reachable.
  std::string netCheckURL;
  /// Seconds of game time between cycles of the repeating check. Default 10.
  float internetCheckingInterval = 10.0f;
  /// Seconds of wall time before a request counts as failed. Default 5.
  float requestTimeout = 5.0f;

  void Read(const nlohmann::json& j, engine::ReadContext& ctx);
};

}  // namespace game
