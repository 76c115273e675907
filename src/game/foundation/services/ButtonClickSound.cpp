// Button click sound.
#include "game/foundation/services/ButtonClickSound.h"

#include "game/foundation/services/SoundHandler.h"

namespace game {

void ButtonClickSound::PlayButtonClickSound() {
  if (SoundHandler* handler = SoundHandler::Instance())
    handler->PlaySound(overrideClip ? soundType : SoundType::ButtonClick);
}

}  // namespace game
