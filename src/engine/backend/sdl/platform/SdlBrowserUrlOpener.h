// Opens checked links through SDL_OpenURL.
#pragma once

#include "engine/platform/BrowserUrlOpener.h"

namespace engine {

/// Needs SDL initialised (any subsystem); install it with Browser::Install.
class SdlBrowserUrlOpener final : public BrowserUrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace engine
