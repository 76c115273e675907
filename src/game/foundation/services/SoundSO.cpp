// Sound asset playback through its shared instance.
#include "game/foundation/services/SoundSO.h"

#include "engine/assets/JsonRead.h"

namespace game {

// Plays a sound asset through one shared instance, made without starting it by Init or by the
// first Play. PlayWithNewInstance bypasses it and hands the caller a separate, already started
// instance.
void SoundSO::Init() { _soundInstance = std::make_shared<game::SoundInstance>(_eventRefrence); }

void SoundSO::Play() {
  if (!_soundInstance) Init();
  _soundInstance->Play();
}

void SoundSO::Stop(bool isAllowFadeOut) {
  // Without a shared instance there is nothing to stop, so none is created.
  if (_soundInstance) _soundInstance->Stop(isAllowFadeOut);
}

std::shared_ptr<game::SoundInstance> SoundSO::PlayWithNewInstance() {
  return std::make_shared<game::SoundInstance>(_eventRefrence, true);
}

void SoundSO::Read(const nlohmann::json& j, engine::ReadContext& ctx) {
  if (!j.is_object()) {
    ctx.TypeError("sound object", j.type_name());
    return;
  }
  engine::ReadRequired(j, "soundType", soundType, ctx);
  engine::ReadRequired(j, "_eventRefrence", _eventRefrence, ctx);
}

}  // namespace game
