// Sound instance wrapper over the audio system's event instances.
#include "game/foundation/services/SoundInstance.h"

#include "engine/audio/AudioSystem.h"
#include "engine/tween/Tweens.h"

namespace game {

SoundInstance::SoundInstance(engine::EventReference reference, bool isPlay)
    : eventReference(std::move(reference)), _eventInstance(engine::AudioSystem::CreateInstance(eventReference)) {
  defaultVolume = _eventInstance.GetVolume();
  if (isPlay) _eventInstance.Start();
}

// Volume tweens target this object, so the tween library drops them once it is gone.
SoundInstance::~SoundInstance() { _eventInstance.Release(); }

void SoundInstance::Play() {
  if (!_eventInstance.IsValid()) _eventInstance = engine::AudioSystem::CreateInstance(eventReference);
  _eventInstance.Start();
}

void SoundInstance::Stop(bool isAllowFadeOut) {
  _eventInstance.Stop(isAllowFadeOut ? engine::StopMode::AllowFadeOut : engine::StopMode::Immediate);
}

void SoundInstance::SetVolume(float targetVolume, bool isFade, float fadeTime) {
  if (targetVolume < 0) targetVolume = defaultVolume;
  if (!isFade) {
    _eventInstance.SetVolume(targetVolume);
    return;
  }
  engine::Tweens::To<float>([this] { return _eventInstance.GetVolume(); },
                            [this](float v) { _eventInstance.SetVolume(v); }, targetVolume, fadeTime)
      .SetTarget(this);
}

}  // namespace game
