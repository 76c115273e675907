// Sleep most of the remaining time, then spin the last millisecond for an even pace.
#include "engine/backend/sdl/platform/SdlFramePacer.h"

#include <SDL.h>

#include "engine/platform/Device.h"

namespace engine {

void SdlFramePacer::WaitForFrameEnd() {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const int fps = Device::TargetFrameRate();
  Uint64 now = SDL_GetPerformanceCounter();
  if (fps > 0 && last_ != 0) {
    const Uint64 period = frequency / static_cast<Uint64>(fps);
    const Uint64 due = last_ + period;
    while (now < due) {
      const Uint64 leftMs = (due - now) * 1000 / frequency;
      if (leftMs > 1) SDL_Delay(static_cast<Uint32>(leftMs - 1));
      now = SDL_GetPerformanceCounter();
    }
    // Late frames do not bank time: the next frame is measured from now.
    last_ = now - due > period ? now : due;
    return;
  }
  last_ = now;
}

}  // namespace engine
