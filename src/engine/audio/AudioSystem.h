// Event-based sound: buses by path, event instances from authored references, one device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/EventInstance.h"
#include "engine/audio/EventReference.h"

namespace engine {

/// Where the system reads its manifest and keeps its sound files.
struct AudioSettings {
  /// Resource path of the event manifest. Default "Audio/events".
  std::string manifestPath = "Audio/events";
  /// Folder of generated sound files. Empty: DataFolder::Path() / "Audio".
  std::filesystem::path soundFolder;
};

/// Process-wide audio system over one installed device. Main thread only.
///
/// Events come from the manifest: each maps an id to a sound file, a bus, looping and a
/// fade-out time. A device that needs files gets them generated from the manifest's tone
/// recipes into the sound folder the first time (an existing file is kept). Fade-outs run on
/// real (unscaled) time, advanced once per frame from a BeginFrame hook that re-arms itself
/// after Engine::Reset. Using the system before Install installs the silent device with the
/// default settings (one info line), so headless runs and tests need no set-up.
class AudioSystem {
 public:
  AudioSystem() = delete;

  /// Path of the master bus, which every other bus plays through.
  static constexpr std::string_view kMasterBusPath = "bus:/";

  /// Replaces the device and reloads the manifest; every earlier bus and instance handle turns
  /// invalid. Returns whether the manifest loaded (without it only the master bus exists).
  /// A null device installs the silent one.
  static bool Install(std::unique_ptr<AudioDevice> device, const AudioSettings& settings = {});
  static bool IsInstalled();
  /// Stops every voice and releases the device; handles turn invalid. Call it before SDL_Quit:
  /// the state outlives static destruction, so a device left installed is never closed.
  static void Shutdown();

  /// The bus at `path` ("bus:/SFX"); an invalid handle and a warning when there is none.
  static AudioBus GetBus(std::string_view path);
  /// A new stopped instance of the event, volume as authored; invalid with an error line when
  /// the manifest has no such event.
  static EventInstance CreateInstance(const EventReference& reference);
  /// Whether the manifest has the event.
  static bool HasEvent(const EventReference& reference);

  /// The installed device (installing the silent one when there is none).
  static AudioDevice& Device();
  /// Instances that exist (released ones still fading out included).
  static std::size_t InstanceCount();
  /// Advances fade-outs and notices ended voices; the frame hook calls it with the unscaled delta.
  static void Update(double realSeconds);

 private:
  friend class AudioBus;
  friend class EventInstance;

  static void EnsureInstalled();
  static void EnsureFrameHook();

  // Bus access for AudioBus.
  static bool BusValid(int index, std::uint32_t generation);
  static std::string BusPath(int index, std::uint32_t generation);
  static void BusSetMute(int index, std::uint32_t generation, bool mute);
  static bool BusGetMute(int index, std::uint32_t generation);
  static void BusSetVolume(int index, std::uint32_t generation, float volume);
  static float BusGetVolume(int index, std::uint32_t generation);

  // Instance access for EventInstance.
  static bool InstanceValid(std::uint64_t id);
  static void InstanceStart(std::uint64_t id);
  static void InstanceStop(std::uint64_t id, StopMode mode);
  static void InstanceSetVolume(std::uint64_t id, float volume);
  static float InstanceGetVolume(std::uint64_t id);
  static PlaybackState InstanceState(std::uint64_t id);
  static void InstanceRelease(std::uint64_t id);
  static std::string InstanceEventName(std::uint64_t id);
};

}  // namespace engine
