// Audio system state: buses, event descriptions from the manifest, instances and the device.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/EventManifest.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Keeps one process-wide table of buses, events and sound instances, and turns calls made through
// handles into voice commands for a single device. Install empties the old table, adds the master
// bus and fills the rest from the manifest. CreateInstance then adds a stopped entry,
// InstanceStart asks the device for a voice, and Update, run each frame from a hook, advances
// fades, notices ended voices and frees released entries. Volume and mute changes reach sounding
// voices through PushGain, which recomputes the whole gain each time. The state has no lock, so
// all calls must come from one thread.
struct BusState {
  std::string path;
  float volume = 1.0f;
  bool muted = false;
};

// One manifest event resolved for playback. `bus` is an index into SystemState::buses and stays 0,
// the master bus, when the authored bus name is unknown.
struct EventState {
  EventReference reference;
  int bus = 0;
  bool loop = false;
  float fadeOut = 0.0f;
  float volume = 1.0f;
  int sound = 0;  // device sound id; 0 when the sound could not load
};

// `event` is an index into SystemState::events, so instances must be cleared whenever that list
// is. `voice` is 0 while the instance holds no device voice; PushGain and StopNow then leave the
// device alone.
struct InstanceData {
  int event = 0;
  float volume = 1.0f;
  PlaybackState state = PlaybackState::Stopped;
  int voice = 0;
  double fadeLeft = 0;  // real seconds left of a fade-out stop
  double fadeTotal = 0;
  bool released = false;  // freed as soon as it is stopped
};

struct SystemState {
  std::unique_ptr<AudioDevice> device;
  std::uint32_t generation = 0;  // bumped by every install, so old bus handles go stale
  std::vector<BusState> buses;   // [0] is the master bus
  std::vector<EventState> events;
  // Index into `events` by id. The indices hold because `events` only grows while a manifest loads
  // and is cleared together with this map.
  std::map<AudioGuid, int> eventsById;
  std::unordered_map<std::uint64_t, InstanceData> instances;
  std::weak_ptr<const void> hookAlive;  // expires when Engine::Reset drops the frame hook
};

SystemState& S() {
  // Never destroyed: sound assets cached by Resources may release their instances during
  // static destruction, after a function-local state would already be gone.
  static SystemState* state = new SystemState;
  return *state;
}

// Instance ids are never reused, across installs too, so a stale handle can never alias.
std::uint64_t gNextInstanceId = 1;

// Share of the gain left during a fade-out, and 1 in every other state. With 0.3 s left of a 0.5 s
// fade it gives 0.6.
float FadeFactor(const InstanceData& inst) {
  if (inst.state != PlaybackState::Stopping || inst.fadeTotal <= 0) return 1.0f;
  return static_cast<float>(std::clamp(inst.fadeLeft / inst.fadeTotal, 0.0, 1.0));
}

float EffectiveGain(const InstanceData& inst) {
  const SystemState& s = S();
  const auto busIndex = static_cast<std::size_t>(s.events[static_cast<std::size_t>(inst.event)].bus);
  const BusState& master = s.buses[0];
  const BusState& bus = s.buses[busIndex];
  if (master.muted || bus.muted) return 0.0f;
  // The master volume must count once for a sound placed directly on the master bus. With instance
  // volume 0.8, no fade, bus 0.5 and master 0.5 the result is 0.8 * 0.25 = 0.2; on the master bus
  // itself it is 0.4.
  const float busGain = busIndex == 0 ? master.volume : bus.volume * master.volume;
  return inst.volume * FadeFactor(inst) * busGain;
}

void PushGain(const InstanceData& inst) {
  if (inst.voice) S().device->SetVoiceGain(inst.voice, EffectiveGain(inst));
}

// Ends the voice at once and clears any fade, whatever the state was. It leaves the entry in the
// map, so Update and Shutdown can call it while iterating.
void StopNow(InstanceData& inst) {
  if (inst.voice) S().device->StopVoice(inst.voice);
  inst.voice = 0;
  inst.state = PlaybackState::Stopped;
  inst.fadeLeft = inst.fadeTotal = 0;
}

std::filesystem::path SoundFolderFor(const AudioSettings& settings) {
  return settings.soundFolder.empty() ? DataFolder::Path() / "Audio" : settings.soundFolder;
}

/// Finds or makes the file of one event for a device that plays files. Returns the path to load.
std::filesystem::path PrepareFile(const EventDescription& event, const std::filesystem::path& folder) {
  const std::filesystem::path generated = folder / event.file;
  std::error_code ec;
  // A file already in the sound folder wins over both the tone and the shipped file, so a changed
  // tone recipe is not heard until the old file is removed. The error_code overload makes a failed
  // lookup count as missing instead of throwing.
  if (std::filesystem::exists(generated, ec)) return generated;
  if (event.tone) {
    if (ToneGenerator::WriteWav(*event.tone, generated)) {
      Log::Info("AudioSystem: generated " + generated.string());
      return generated;
    }
    // An empty path makes LoadManifestInto skip LoadSound, so the event stays known but keeps
    // sound 0. The shipped folder is not tried for an event with a tone.
    return {};
  }
  const std::filesystem::path shipped = Resources::Root() / "Audio" / event.file;
  if (std::filesystem::exists(shipped, ec)) return shipped;
  Log::Error("AudioSystem: event " + event.reference.DisplayName() + " has no sound file '" + event.file +
             "' and no tone to generate it from");
  return {};
}

void LoadManifestInto(SystemState& s, const EventManifest& manifest, const AudioSettings& settings) {
  for (const std::string& path : manifest.buses) {
    // Install has already added the master bus at index 0; a second entry would give it two
    // separate volumes.
    if (path == AudioSystem::kMasterBusPath) continue;
    const bool known = std::any_of(s.buses.begin(), s.buses.end(), [&](const BusState& b) { return b.path == path; });
    if (known) {
      Log::Warning("AudioSystem: bus '" + path + "' is listed twice in the manifest");
      continue;
    }
    s.buses.push_back(BusState{path});
  }
  const bool wantsFiles = s.device->NeedsSoundFiles();
  const std::filesystem::path folder = SoundFolderFor(settings);
  for (const EventDescription& event : manifest.events) {
    // The first event with an id wins. Skipping the later one before anything is loaded keeps
    // `events` and `eventsById` in step.
    if (s.eventsById.count(event.reference.guid)) {
      Log::Error("AudioSystem: event id " + event.reference.guid.ToString() + " is used twice; keeping " +
                 s.events[static_cast<std::size_t>(s.eventsById[event.reference.guid])].reference.DisplayName());
      continue;
    }
    EventState state;
    state.reference = event.reference;
    state.loop = event.loop;
    state.fadeOut = event.fadeOut;
    state.volume = event.volume;
    // Events store a bus index, so the bus list has to be complete before this loop. With
    // "bus:/Music" and "bus:/SFX" listed in that order, an event on "bus:/SFX" gets index 2.
    auto bus = std::find_if(s.buses.begin(), s.buses.end(), [&](const BusState& b) { return b.path == event.bus; });
    if (bus == s.buses.end()) {
      Log::Error("AudioSystem: event " + event.reference.DisplayName() + " names unknown bus '" + event.bus +
                 "'; it plays on the master bus");
    } else {
      state.bus = static_cast<int>(bus - s.buses.begin());
    }
    SoundSource source;
    // A tone's length follows from its recipe. For other events it stays 0 unless a file is read
    // below, and the silent device then ends a one-shot voice at its first Update.
    source.durationSeconds = event.tone ? event.tone->DurationSeconds() : 0.0;
    if (wantsFiles) {
      source.file = PrepareFile(event, folder);
      if (!event.tone && !source.file.empty())
        source.durationSeconds = WavFile::ReadDurationSeconds(source.file).value_or(0.0);
    } else {
      // The path is only a label here: it is neither checked nor created, so a run without sound
      // files still loads every event.
      source.file = folder / event.file;
    }
    if (!wantsFiles || !source.file.empty()) state.sound = s.device->LoadSound(source);
    // The size before push_back is the index the new event is about to take.
    s.eventsById[event.reference.guid] = static_cast<int>(s.events.size());
    s.events.push_back(std::move(state));
  }
}

// Looks up a live instance. A released one counts as gone even while its sound is still fading, so
// no handle can reach it again. Pass null as `what` to fail without a warning, as the getters do.
InstanceData* FindInstance(std::uint64_t id, const char* what) {
  auto& instances = S().instances;
  auto it = instances.find(id);
  if (it == instances.end() || it->second.released) {
    if (what) Log::Warning(std::string("EventInstance::") + what + ": the instance is not valid");
    return nullptr;
  }
  return &it->second;
}

// Accepts a bus handle only from the current install. Index 1 may name another bus after a
// reinstall, so the range check alone is not enough. The pointer must not be kept, because a
// reinstall empties the vector.
BusState* FindBus(int index, std::uint32_t generation, const char* what) {
  SystemState& s = S();
  if (!s.device || generation != s.generation || index < 0 || index >= static_cast<int>(s.buses.size())) {
    if (what) Log::Warning(std::string("AudioBus::") + what + ": the bus handle is not valid");
    return nullptr;
  }
  return &s.buses[static_cast<std::size_t>(index)];
}

// Visits every instance instead of picking those on the changed bus, since a change to the master
// bus affects them all.
void RefreshBusGains() {
  for (auto& [id, inst] : S().instances) PushGain(inst);
}

}  // namespace

// Shuts the old device down before the new one takes over. When the manifest fails to load it
// returns false but leaves the device installed, so IsInstalled is true and CreateInstance finds
// no events.
bool AudioSystem::Install(std::unique_ptr<AudioDevice> device, const AudioSettings& settings) {
  Shutdown();
  SystemState& s = S();
  s.device = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
  ++s.generation;
  // Must come before LoadManifestInto: EffectiveGain reads index 0 as the master bus, and events
  // with an unknown bus fall back to it.
  s.buses.push_back(BusState{std::string(kMasterBusPath)});
  EnsureFrameHook();
  auto manifest = Resources::Load<EventManifest>(settings.manifestPath);
  if (!manifest) {
    Log::Error("AudioSystem: no event manifest at '" + settings.manifestPath + "'; only the master bus exists");
    return false;
  }
  LoadManifestInto(s, *manifest, settings);
  Log::Info("AudioSystem: " + std::string(s.device->Name()) + " device, " + std::to_string(s.events.size()) +
            " events on " + std::to_string(s.buses.size()) + " buses");
  return true;
}

bool AudioSystem::IsInstalled() { return S().device != nullptr; }

// Voices are stopped while the device still exists, and the device goes last. The generation and
// the frame hook stay; the hook does nothing until a device is installed again. A second call
// finds empty lists and changes nothing.
void AudioSystem::Shutdown() {
  SystemState& s = S();
  if (s.device) {
    for (auto& [id, inst] : s.instances) StopNow(inst);
  }
  s.instances.clear();
  s.events.clear();
  s.eventsById.clear();
  s.buses.clear();
  s.device.reset();
}

void AudioSystem::EnsureInstalled() {
  if (S().device) {
    // The device survives Engine::Reset but the hook does not, so it is checked on each use;
    // otherwise fades would stand still after a reset.
    EnsureFrameHook();
    return;
  }
  Log::Info("AudioSystem: no device installed; using the silent device");
  Install(nullptr);
}

void AudioSystem::EnsureFrameHook() {
  SystemState& s = S();
  // A live token means the hook is still registered. Without this check each call would add
  // another hook, and fades would run several times too fast.
  if (!s.hookAlive.expired()) return;
  // The lambda owns the token; Engine::Reset drops the hook and with it the token.
  auto token = std::make_shared<const int>(0);
  s.hookAlive = token;
  Engine::Instance().AddHook(FramePhase::BeginFrame, [token] {
    (void)token;
    if (AudioSystem::IsInstalled()) AudioSystem::Update(Time::unscaledDeltaTime());
  });
}

AudioBus AudioSystem::GetBus(std::string_view path) {
  EnsureInstalled();
  SystemState& s = S();
  for (std::size_t i = 0; i < s.buses.size(); ++i)
    if (s.buses[i].path == path) return AudioBus(static_cast<int>(i), s.generation);
  Log::Warning("AudioSystem: no bus '" + std::string(path) + "'");
  return {};
}

// Only the id is looked up; the path in the reference serves the log line. The new entry holds no
// voice until InstanceStart and stays in the map until it is released or the system shuts down.
EventInstance AudioSystem::CreateInstance(const EventReference& reference) {
  EnsureInstalled();
  SystemState& s = S();
  auto it = s.eventsById.find(reference.guid);
  if (it == s.eventsById.end()) {
    Log::Error("AudioSystem: no event " + reference.DisplayName() + " in the manifest");
    return {};
  }
  const std::uint64_t id = gNextInstanceId++;
  InstanceData inst;
  inst.event = it->second;
  inst.volume = s.events[static_cast<std::size_t>(it->second)].volume;
  s.instances.emplace(id, inst);
  return EventInstance(id);
}

bool AudioSystem::HasEvent(const EventReference& reference) {
  EnsureInstalled();
  return S().eventsById.count(reference.guid) > 0;
}

AudioDevice& AudioSystem::Device() {
  EnsureInstalled();
  return *S().device;
}

std::size_t AudioSystem::InstanceCount() { return S().instances.size(); }

void AudioSystem::Update(double realSeconds) {
  SystemState& s = S();
  if (!s.device) return;
  EnsureFrameHook();
  // The device advances first, so a voice that ends in this frame is already seen as ended by the
  // loop below.
  s.device->Update(realSeconds);
  for (auto it = s.instances.begin(); it != s.instances.end();) {
    InstanceData& inst = it->second;
    if (inst.state == PlaybackState::Stopping) {
      // A 0.5 s fade after a 0.1 s frame has 0.4 s left, which PushGain turns into a factor of
      // 0.8. At zero or below the voice is stopped outright.
      inst.fadeLeft -= realSeconds;
      if (inst.fadeLeft <= 0) StopNow(inst);
      else PushGain(inst);
    }
    // Catches one-shots that ran out, also in the middle of a fade. With the silent device, an
    // event without a loaded sound starts with voice 0 and returns to Stopped here.
    if (inst.state != PlaybackState::Stopped && !s.device->IsVoicePlaying(inst.voice)) {
      inst.voice = 0;
      inst.state = PlaybackState::Stopped;
    }
    // Comes after both stop checks, so a released instance is freed in the same frame its sound
    // ends. Instances not released stay and can be started again.
    if (inst.released && inst.state == PlaybackState::Stopped) {
      it = s.instances.erase(it);
    } else {
      ++it;
    }
  }
}

// ---------------------------------------------------------------- buses

bool AudioSystem::BusValid(int index, std::uint32_t generation) { return FindBus(index, generation, nullptr); }

std::string AudioSystem::BusPath(int index, std::uint32_t generation) {
  const BusState* bus = FindBus(index, generation, nullptr);
  return bus ? bus->path : std::string();
}

void AudioSystem::BusSetMute(int index, std::uint32_t generation, bool mute) {
  BusState* bus = FindBus(index, generation, "SetMute");
  if (!bus || bus->muted == mute) return;
  bus->muted = mute;
  RefreshBusGains();
}

bool AudioSystem::BusGetMute(int index, std::uint32_t generation) {
  const BusState* bus = FindBus(index, generation, nullptr);
  return bus && bus->muted;
}

void AudioSystem::BusSetVolume(int index, std::uint32_t generation, float volume) {
  BusState* bus = FindBus(index, generation, "SetVolume");
  if (!bus) return;
  // std::clamp would pass NaN through, since every comparison with it is false, and the gain of
  // each voice on the bus would become NaN.
  if (std::isnan(volume)) {
    Log::Warning("AudioBus::SetVolume: NaN refused for " + bus->path);
    return;
  }
  bus->volume = std::clamp(volume, 0.0f, 1.0f);
  RefreshBusGains();
}

float AudioSystem::BusGetVolume(int index, std::uint32_t generation) {
  const BusState* bus = FindBus(index, generation, nullptr);
  return bus ? bus->volume : 1.0f;
}

// ---------------------------------------------------------------- instances

bool AudioSystem::InstanceValid(std::uint64_t id) { return FindInstance(id, nullptr) != nullptr; }

void AudioSystem::InstanceStart(std::uint64_t id) {
  InstanceData* inst = FindInstance(id, "Start");
  if (!inst) return;
  SystemState& s = S();
  // Drops the old voice before a new one is stored, as its id would be lost and it could no longer
  // be stopped. This also cancels a running fade, so the restart begins at full gain.
  StopNow(*inst);
  const EventState& event = s.events[static_cast<std::size_t>(inst->event)];
  inst->state = PlaybackState::Playing;
  inst->voice = event.sound ? s.device->StartVoice(event.sound, event.loop, EffectiveGain(*inst)) : 0;
}

void AudioSystem::InstanceStop(std::uint64_t id, StopMode mode) {
  InstanceData* inst = FindInstance(id, "Stop");
  if (!inst || inst->state == PlaybackState::Stopped) return;
  const float fadeOut = S().events[static_cast<std::size_t>(inst->event)].fadeOut;
  // Checked before the Stopping case, so an immediate stop also cuts short a fade that is already
  // running.
  if (mode == StopMode::Immediate || fadeOut <= 0) {
    StopNow(*inst);
    return;
  }
  if (inst->state == PlaybackState::Stopping) return;  // already fading: keep its schedule
  inst->state = PlaybackState::Stopping;
  // Equal values make the factor start at 1, so the fade begins without a jump. The voice keeps
  // sounding until Update has counted the time down.
  inst->fadeLeft = inst->fadeTotal = fadeOut;
}

void AudioSystem::InstanceSetVolume(std::uint64_t id, float volume) {
  InstanceData* inst = FindInstance(id, "SetVolume");
  if (!inst) return;
  if (std::isnan(volume)) {
    Log::Warning("EventInstance::SetVolume: NaN refused");
    return;
  }
  inst->volume = std::clamp(volume, 0.0f, 1.0f);
  // The fade factor is applied again on top, so a change during a fade-out rescales the ramp
  // without restarting it.
  PushGain(*inst);
}

float AudioSystem::InstanceGetVolume(std::uint64_t id) {
  const InstanceData* inst = FindInstance(id, nullptr);
  return inst ? inst->volume : 1.0f;
}

PlaybackState AudioSystem::InstanceState(std::uint64_t id) {
  const InstanceData* inst = FindInstance(id, nullptr);
  return inst ? inst->state : PlaybackState::Stopped;
}

// Does not stop the sound. A playing instance is only marked, and Update erases it once it has
// stopped. Stop a looped instance before releasing it, because InstanceStop no longer finds it
// afterwards.
void AudioSystem::InstanceRelease(std::uint64_t id) {
  auto& instances = S().instances;
  auto it = instances.find(id);
  if (it == instances.end() || it->second.released) return;
  it->second.released = true;
  if (it->second.state == PlaybackState::Stopped) instances.erase(it);
}

std::string AudioSystem::InstanceEventName(std::uint64_t id) {
  const InstanceData* inst = FindInstance(id, nullptr);
  return inst ? S().events[static_cast<std::size_t>(inst->event)].reference.DisplayName() : std::string();
}

}  // namespace engine
