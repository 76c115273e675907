// The one start and the one stop of the engine: the order its subsystems are armed in, and
// their re-arming for every run (an engine reset drops every frame hook).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {

class AudioDevice;

/// Subsystems a run arms besides the engine's own passes (asset loads, tweens, store commits),
/// which every run has. The game needs them all; an engine test arms only what it exercises.
enum class Systems : unsigned {
  None = 0,
  Input = 1u << 0,            // the queued touches and keys become each frame's state
  ColliderPointer = 1u << 1,  // taps on 3D colliders (implies Input)
  Drawing = 1u << 2,          // the render pipeline builds (and, with a device, draws) each frame
  Interface = 1u << 3,        // canvas layout and canvas passes (implies Input)
  Physics2D = 1u << 4,        // the 2D world steps after every fixed step, from the first scene
  All = (1u << 5) - 1,
};
constexpr Systems operator|(Systems a, Systems b) {
  return static_cast<Systems>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Has(Systems set, Systems one) { return (static_cast<unsigned>(set) & static_cast<unsigned>(one)) != 0; }

/// What a run starts with. Move-only (it hands over the store and the sound device).
struct RunSettings {
  /// The save as a SQLite file; when it cannot be opened the run keeps its data in memory
  /// (one warning line) and StartResult::storeOpened is false.
  std::optional<std::filesystem::path> storeFile;
  /// The save as a store object (tests: an in-memory store). With neither this nor `storeFile`
  /// the store already installed stays, as a disk stays between two runs of the app: a test
  /// seeds a save before its run and reads it after. Stop releases only a store given here.
  std::unique_ptr<PreferenceStore> store;
  /// The sound device, with its event manifest. Null leaves sound to the silent device on first
  /// use. Stop shuts down only a device given here.
  std::unique_ptr<AudioDevice> audio;
  AudioSettings audioSettings;
  /// Registers the run's scenes; called once the previous run is cleared, before the first
  /// scene opens.
  std::function<void()> scenes;
  /// Opened synchronously as the active scene. Empty: no scene is opened.
  std::string firstScene;
  Systems systems = Systems::All;
};

struct StartResult {
  /// False when `storeFile` could not be opened (the run plays on an in-memory store).
  bool storeOpened = true;
  /// False when the first scene is not registered (SceneManager logs the name).
  bool firstSceneOpened = true;
  /// Whether sound is up on the given device with its manifest (true when no device was given).
  bool audioLoaded = true;
};

/// Starts and stops runs of the engine. Main thread only; one run at a time.
class Runtime {
 public:
  /// Stops whatever an earlier run (or code outside any run) left, then in this order: takes
  /// the store, arms drawing, the interface, input and collider taps, takes the sound device,
  /// arms asset loads, tweens and store commits, registers the scenes, opens the first scene and
  /// arms the 2D world in it. Frames may run once it returns.
  static StartResult Start(RunSettings settings);
  /// Ends the run: tweens, routines, scenes, objects and frame hooks go, the clocks, the 2D
  /// world's settings and the navigation mesh are back to their start, and the store and sound
  /// device given to Start are committed and released. Does not raise OnApplicationQuit (the
  /// backends do when the app closes). Harmless when nothing runs.
  static void Stop();
  /// Between a Start and its Stop.
  static bool IsRunning();
};

}  // namespace engine
