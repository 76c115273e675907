// Never-sleep maps to a disabled screen saver.
#include "engine/backend/sdl/platform/SdlDisplayPolicy.h"

#include <SDL.h>

#include "engine/platform/Device.h"

namespace engine {

void SdlDisplayPolicy::ApplyTargetFrameRate(int /*framesPerSecond*/) {}

void SdlDisplayPolicy::ApplySleepTimeout(int sleepTimeout) {
  if (sleepTimeout == Device::kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace engine
