// SDL rumble as haptic feedback.
#include "engine/backend/sdl/platform/SdlHapticsDevice.h"

#include <string>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"

namespace engine {

// Keeps the first haptic device that accepts rumble and plays one short rumble per feedback
// request. Open returns an object in every case: without the subsystem or a device, haptic_ stays
// null and Perform answers false.
std::unique_ptr<SdlHapticsDevice> SdlHapticsDevice::Open() {
  std::unique_ptr<SdlHapticsDevice> device(new SdlHapticsDevice());
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
    Log::Info(std::string("SdlHapticsDevice: no haptic subsystem: ") + SDL_GetError());
    // subsystem_ is still false here, so the destructor does not quit a subsystem that never
    // started.
    return device;
  }
  device->subsystem_ = true;
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (!haptic) continue;
    if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
      device->haptic_ = haptic;
      break;
    }
    // Close each rejected device before trying the next; only the kept one stays open.
    SDL_HapticClose(haptic);
  }
  if (!device->haptic_) Log::Info("SdlHapticsDevice: no rumble device; haptic feedback is not felt");
  return device;
}

SdlHapticsDevice::~SdlHapticsDevice() {
  // The device has to be closed before its subsystem is quit.
  if (haptic_) SDL_HapticClose(haptic_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool SdlHapticsDevice::Perform(int feedbackConstant) {
  if (!haptic_) return false;
  // Constants without a case below play at this strength for 15 ms.
  float strength = 0.3f;
  Uint32 ms = 15;
  switch (feedbackConstant) {
    case HapticFeedback::kVirtualKey:
      strength = 0.25f;
      ms = 12;
      break;
    case HapticFeedback::kKeyboardTap:
      strength = 0.4f;
      ms = 20;
      break;
    case HapticFeedback::kContextClick:
      strength = 0.7f;
      ms = 35;
      break;
    case HapticFeedback::kLongPress:
      strength = 0.6f;
      ms = 50;
      break;
    default: break;
  }
  return SDL_HapticRumblePlay(haptic_, strength, ms) == 0;
}

}  // namespace engine
