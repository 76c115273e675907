// What a backend does to show a link in the system browser.
#pragma once

#include <string>

namespace engine {

/// Installed through Browser::Install; receives only links Browser has already checked.
class BrowserUrlOpener {
 public:
  virtual ~BrowserUrlOpener() = default;

  /// Returns whether the system took the link.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace engine
