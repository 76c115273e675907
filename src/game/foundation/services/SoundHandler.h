// Manager of the game's sounds and of the music and effects buses with their saved switches.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBus.h"
#include "engine/routine/Routine.h"

#include "game/foundation/managers/Manager.h"
#include "game/foundation/services/SoundSO.h"
#include "game/foundation/services/SoundType.h"

namespace game {

/// Plays sounds by SoundType and keeps "bus:/Music" and "bus:/SFX" muted or audible by the
/// switches saved straight in the preference store ("MusicPlayerPref", "SFXPlayerPref"; 1 is on
/// and is read when absent, anything else is off; the setters write 1 or 0).
///
/// Each bus has its own fade: switching one bus never stops or touches the other one's fade,
/// so a bus can never be left half loud while its switch says otherwise. A new fade on the
/// same bus replaces the running one and starts again from silence (on) or full volume (off).
/// Fades run on scaled game time, one step per frame, the first in the frame that starts it.
class SoundHandler : public Manager<SoundHandler> {
 public:
  static constexpr const char* MUSIC_BUS_PATH = "bus:/Music";
  static constexpr const char* SFX_BUS_PATH = "bus:/SFX";
  static constexpr const char* SFX_Prefs_key = "SFXPlayerPref";
  static constexpr const char* Music_Prefs_key = "MusicPlayerPref";
  /// Seconds of game time a switch fades its bus over.
  static constexpr float kSwitchFadeSeconds = 0.3f;

  /// Resource paths of the sound assets used when the scene sets none.
  static const std::vector<std::string>& DefaultSoundSOPaths();
  /// Loads sound assets by resource path; paths that fail to load are left out (logged).
  static std::vector<std::shared_ptr<SoundSO>> LoadSoundSOs(const std::vector<std::string>& paths);

  /// The saved effects switch.
  bool IsSFXOn() const;
  /// SetSFXBus(value, true).
  void SetIsSFXOn(bool value);
  /// The saved music switch.
  bool IsMusicOn() const;
  /// SetMusicBus(value, true).
  void SetIsMusicOn(bool value);

  /// Saves the switch, then mutes or unmutes the bus at once (`isAllowFadeOut` false) or fades it.
  /// A switch without fade also ends that bus's running fade and puts its volume back to 1.
  void SetSFXBus(bool state, bool isAllowFadeOut = true);
  void SetMusicBus(bool state, bool isAllowFadeOut = true);

  /// Calls `soundPlayResponse` (when given) with whether the type is registered, then plays
  /// the type's shared instance when it is.
  void PlaySound(SoundType soundType, const std::function<void(bool)>& soundPlayResponse = {});
  /// A new started instance for a registered type, held by the caller; null otherwise.
  std::shared_ptr<SoundInstance> PlaySoundWithNewInstance(SoundType soundType);
  /// Stops the registered type's shared instance at once; an unregistered type is an error line.
  void StopSound(SoundType soundType);
  /// Builds the type map (creating each sound's shared instance) and sets the buses from the
  /// saved switches. Returns false, after an error line, when two sounds share a type.
  bool Init();
  /// Placeholders kept for callers; they do nothing.
  void PlayCoreBackgrondMusic() {}
  void StopCoreMusic() {}

  /// The registered sound of a type, or null.
  std::shared_ptr<SoundSO> FindSound(SoundType soundType) const;
  /// The buses found by Init (invalid handles before).
  const engine::AudioBus& MusicBus() const { return _musicBus; }
  const engine::AudioBus& SFXBus() const { return _sFXBus; }
  /// Whether a fade runs on the music or effects bus.
  bool IsMusicFading() const { return musicFade_.IsRunning(); }
  bool IsSFXFading() const { return sfxFade_.IsRunning(); }

  /// Editor-set list of sounds; when empty at creation the default assets are loaded.
  std::vector<std::shared_ptr<SoundSO>> _soundSOs;

 protected:
  void OnManagerAwake() override;

 private:
  /// Fades `bus` to `targetVolume` (1 unmutes first, 0 mutes at the end), then clears `fade`.
  engine::Routine FadeInOutBusVolume(engine::AudioBus bus, float targetVolume, float fadeOutTime,
                                     engine::RoutineHandle* fade);
  void SwitchBus(const engine::AudioBus& bus, engine::RoutineHandle& fade, bool state, bool isAllowFadeOut);

  std::map<SoundType, std::shared_ptr<SoundSO>> _soundDict;
  engine::AudioBus _musicBus;
  engine::AudioBus _sFXBus;
  engine::RoutineHandle musicFade_;
  engine::RoutineHandle sfxFade_;
};

}  // namespace game
