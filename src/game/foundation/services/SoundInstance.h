// One created instance of a sound event, recreated when the audio system has dropped it.
#pragma once

#include "engine/audio/EventInstance.h"
#include "engine/audio/EventReference.h"
#include "engine/core/Owner.h"

namespace game {

/// Held through std::shared_ptr (SoundSO keeps its shared one; PlaySoundWithNewInstance hands
/// one to the caller). Volume fades are tweens bound to this object, so they end with it. When
/// the object goes, its event instance is released once it has stopped: a sound still playing
/// is heard to its end.
class SoundInstance : public engine::Trackable {
 public:
  /// Creates an instance of the event and reads its volume into `defaultVolume`; starts it
  /// when `isPlay`.
  explicit SoundInstance(engine::EventReference eventReference, bool isPlay = false);
  ~SoundInstance() override;
  SoundInstance(const SoundInstance&) = delete;
  SoundInstance& operator=(const SoundInstance&) = delete;

  /// Starts the instance, first making a new one from `eventReference` when the audio system no
  /// longer knows the held one (`defaultVolume` keeps its first value).
  void Play();
  /// Stops at once, or lets the event fade out as authored when `isAllowFadeOut`.
  void Stop(bool isAllowFadeOut = false);
  /// A negative `targetVolume` means `defaultVolume`. Without `isFade` the volume is set at once;
  /// with it a tween of the default ease runs from the present volume over `fadeTime` seconds of
  /// game time.
  void SetVolume(float targetVolume, bool isFade = false, float fadeTime = 0.5f);

  /// The held engine instance (may have become invalid).
  const engine::EventInstance& EventInstance() const { return _eventInstance; }

  /// The instance's volume as the audio system reported it right after the first creation.
  float defaultVolume = 1.0f;
  /// Kept to make a fresh instance when the held one is no longer valid.
  engine::EventReference eventReference;

 private:
  engine::EventInstance _eventInstance;
};

}  // namespace game
