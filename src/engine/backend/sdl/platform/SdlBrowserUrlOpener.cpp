// SDL hands the link to the desktop's default browser.
#include "engine/backend/sdl/platform/SdlBrowserUrlOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlBrowserUrlOpener::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("SdlBrowserUrlOpener: " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
