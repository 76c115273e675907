// Sound registry, bus switches and per-bus fades.
#include "game/foundation/services/SoundHandler.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/time/Time.h"

#include "game/foundation/save/SavedValueCheck.h"

namespace game {

namespace {

// Registers sounds by type, plays them through that map, and mutes or fades the music and effects
// buses. Awake loads default sounds if none are set, then Init fills the map, finds the buses and
// applies the saved switches; it must run before a sound can be found. The preference store is the
// only record of a switch, so setters write it first and getters read it back. Both buses share
// SwitchBus and the fade routine, each passing its own handle.
bool ReadSwitch(const char* key) {
  KeepMistypedValue(key, engine::PrefType::Int);
  return engine::Prefs::GetInt(key, 1) == 1;
}
void WriteSwitch(const char* key, bool on) { engine::Prefs::SetInt(key, on ? 1 : 0); }

}  // namespace

const std::vector<std::string>& SoundHandler::DefaultSoundSOPaths() {
  // Built once on the first call, so the returned reference stays valid.
  static const std::vector<std::string> paths = {std::string(SoundSO::kFolder) + "/ButtonClick"};
  return paths;
}

std::vector<std::shared_ptr<SoundSO>> SoundHandler::LoadSoundSOs(const std::vector<std::string>& paths) {
  std::vector<std::shared_ptr<SoundSO>> sounds;
  for (const std::string& path : paths)
    if (auto sound = engine::Resources::Load<SoundSO>(path)) sounds.push_back(std::move(sound));
  return sounds;
}

void SoundHandler::OnManagerAwake() {
  if (_soundSOs.empty()) _soundSOs = LoadSoundSOs(DefaultSoundSOPaths());
  // Loading is reported done only when Init succeeds; a duplicate sound type holds that report
  // back.
  if (Init()) OnLoadingDone();
}

bool SoundHandler::Init() {
  // Starting from an empty map lets Init run again without taking its own earlier entries for
  // duplicates.
  _soundDict.clear();
  for (const auto& sound : _soundSOs) {
    if (!sound) {
      engine::Log::Warning("SoundHandler: an empty entry in the sound list is skipped");
      continue;
    }
    // The first sound of a type stays registered, but the return comes before the buses are looked
    // up or the switches applied.
    if (_soundDict.count(sound->soundType)) {
      engine::Log::Error("SoundHandler: two sounds are set for " + SoundTypeName(sound->soundType) +
                         "; each type needs exactly one. Set-up stopped");
      return false;
    }
    _soundDict[sound->soundType] = sound;
    sound->Init();
  }
  _musicBus = engine::AudioSystem::GetBus(MUSIC_BUS_PATH);
  _sFXBus = engine::AudioSystem::GetBus(SFX_BUS_PATH);
  // Writing the value back stores a missing key as 1 and any stray value as 0.
  const bool music = ReadSwitch(Music_Prefs_key);
  WriteSwitch(Music_Prefs_key, music);
  _musicBus.SetMute(!music);
  const bool sfx = ReadSwitch(SFX_Prefs_key);
  WriteSwitch(SFX_Prefs_key, sfx);
  _sFXBus.SetMute(!sfx);
  return true;
}

bool SoundHandler::IsSFXOn() const { return ReadSwitch(SFX_Prefs_key); }
void SoundHandler::SetIsSFXOn(bool value) { SetSFXBus(value, true); }
bool SoundHandler::IsMusicOn() const { return ReadSwitch(Music_Prefs_key); }
void SoundHandler::SetIsMusicOn(bool value) { SetMusicBus(value, true); }

void SoundHandler::SetSFXBus(bool state, bool isAllowFadeOut) {
  // Saved before the fade starts, so IsSFXOn already gives the new state while the bus is still
  // fading.
  WriteSwitch(SFX_Prefs_key, state);
  SwitchBus(_sFXBus, sfxFade_, state, isAllowFadeOut);
}

void SoundHandler::SetMusicBus(bool state, bool isAllowFadeOut) {
  WriteSwitch(Music_Prefs_key, state);
  SwitchBus(_musicBus, musicFade_, state, isAllowFadeOut);
}

void SoundHandler::SwitchBus(const engine::AudioBus& bus, engine::RoutineHandle& fade, bool state,
                             bool isAllowFadeOut) {
  // Must be read before the handle is stopped and cleared, as the immediate path below depends on
  // it.
  const bool wasFading = fade.IsRunning();
  StopRoutine(fade);
  fade = {};
  // A routine cannot run on an inactive object; the switch then takes effect at once.
  if (!isAllowFadeOut || !gameObject().activeInHierarchy()) {
    // An interrupted fade would leave the bus at a partial volume; a steady bus is at full volume.
    if (wasFading) bus.SetVolume(1.0f);
    bus.SetMute(!state);
    return;
  }
  // The routine gets the address of the handle member, not of a local, because it writes through
  // it frames later.
  fade = StartRoutine(FadeInOutBusVolume(bus, state ? 1.0f : 0.0f, kSwitchFadeSeconds, &fade));
}

engine::Routine SoundHandler::FadeInOutBusVolume(engine::AudioBus bus, float targetVolume, float fadeOutTime,
                                                 engine::RoutineHandle* fade) {
  const bool fadingIn = targetVolume > 0.99f;
  // Unmuting comes before the first volume step; otherwise the rise would be inaudible.
  if (fadingIn) bus.SetMute(false);
  const float start = fadingIn ? 0.0f : 1.0f;
  if (fadeOutTime > 0) {
    const float rate = 1.0f / fadeOutTime;
    float progress = 0.0f;
    // Progress may overshoot 1, hence the clamp. Switching off over 0.3 s with 0.2 s frames gives
    // progress 0.67 then 1.33, so volume 0.33 then 0. A zero delta time holds the fade where it
    // is.
    while (progress <= 1.0f) {
      progress += rate * engine::Time::deltaTime();
      bus.SetVolume(std::clamp(start + (targetVolume - start) * progress, 0.0f, 1.0f));
      co_await engine::NextFrame{};
    }
  } else {
    bus.SetVolume(std::clamp(targetVolume, 0.0f, 1.0f));
  }
  // Muting waits until the loop has ended, so the fall in volume is heard.
  if (targetVolume < 0.01f) bus.SetMute(true);
  // Only the fade of this bus that is still running reaches here: a replacement stops it first.
  *fade = {};
}

void SoundHandler::PlaySound(SoundType soundType, const std::function<void(bool)>& soundPlayResponse) {
  auto sound = FindSound(soundType);
  // The response runs before playback and for unregistered types too, which lets the caller report
  // a missing sound.
  if (soundPlayResponse) soundPlayResponse(sound != nullptr);
  if (sound) sound->Play();
}

std::shared_ptr<SoundInstance> SoundHandler::PlaySoundWithNewInstance(SoundType soundType) {
  auto sound = FindSound(soundType);
  return sound ? sound->PlayWithNewInstance() : nullptr;
}

void SoundHandler::StopSound(SoundType soundType) {
  auto sound = FindSound(soundType);
  if (!sound) {
    engine::Log::Error("No Sound Type Found Please Create SO and Event For " + SoundTypeName(soundType));
    return;
  }
  sound->Stop(false);
}

std::shared_ptr<SoundSO> SoundHandler::FindSound(SoundType soundType) const {
  // Using find adds no entry for an unknown type; Init skips null sounds, so null here means
  // unregistered.
  auto it = _soundDict.find(soundType);
  return it == _soundDict.end() ? nullptr : it->second;
}

}  // namespace game
