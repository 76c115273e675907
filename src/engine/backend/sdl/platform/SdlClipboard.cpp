// SDL puts the text on the desktop's clipboard.
#include "engine/backend/sdl/platform/SdlClipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SdlClipboardWrite(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning(std::string("SdlClipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
