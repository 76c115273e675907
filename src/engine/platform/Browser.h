// Opens http and https links in the system browser through the installed opener.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/BrowserUrlOpener.h"

namespace engine {

/// Without an opener (headless) a link is only logged and remembered. Main thread only.
class Browser {
 public:
  Browser() = delete;

  /// Whether `url` is an http or https link with a host and no spaces or control characters.
  static bool IsOpenableUrl(std::string_view url);
  /// Opens an openable link; anything else is refused with one log line. Returns whether the
  /// link was handed on (true headless, where it is only logged).
  static bool OpenURL(std::string_view url);
  /// nullptr removes the opener.
  static void Install(std::unique_ptr<BrowserUrlOpener> opener);
  /// The latest link handed on, or empty.
  static std::string LastOpenedUrl();
  /// Forgets the latest link and removes the opener (tests).
  static void Reset();
};

}  // namespace engine
