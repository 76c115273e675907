// Sound clip player.
#include "game/foundation/services/SoundClipPlayer.h"

#include <string>

#include "engine/core/Log.h"

#include "game/foundation/services/SoundHandler.h"

namespace game {

// Forwards a sound type to the sound handler, on enable or on request, and does nothing when no
// handler exists.
void SoundClipPlayer::OnEnable() {
  if (playOnEnable) PlaySound();
}

void SoundClipPlayer::PlaySound() {
  SoundHandler* handler = SoundHandler::Instance();
  if (!handler) return;
  // The response captures copies, so it needs nothing from this component.
  const SoundType type = soundType;
  const std::string objectName(gameObject().name());
  handler->PlaySound(type, [type, objectName](bool found) {
    if (!found)
      engine::Log::Error("No Sound Type Found Please Create SO and Event For " + SoundTypeName(type) + objectName);
  });
}

}  // namespace game
