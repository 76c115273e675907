// What the audio system needs of a sound output: load sounds, play voices, set their gain.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// A sound the device is asked to load: its file and its length as the manifest knows it.
struct SoundSource {
  std::filesystem::path file;
  /// Seconds of one play-through (from the recipe or the file header); 0 when unknown.
  double durationSeconds = 0;
};

/// A backend that turns voices into sound. Ids are positive; 0 means "none". Main thread only.
/// Gains are final linear factors 0..1 (instance, fade, bus and mute already applied).
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Short name for log lines ("silent", "SDL2_mixer").
  virtual std::string_view Name() const = 0;
  /// Whether sounds must exist as files before LoadSound (the silent device needs none).
  virtual bool NeedsSoundFiles() const = 0;
  /// Loads a sound; returns its id, or 0 after a log line.
  virtual int LoadSound(const SoundSource& source) = 0;
  /// Starts `sound` once or looped at `gain`; returns a voice id, or 0 when it cannot play.
  virtual int StartVoice(int sound, bool loop, float gain) = 0;
  virtual void SetVoiceGain(int voice, float gain) = 0;
  /// Silences the voice at once; unknown or ended voices are ignored.
  virtual void StopVoice(int voice) = 0;
  /// Whether the voice is still sounding (a one-shot ends by itself).
  virtual bool IsVoicePlaying(int voice) const = 0;
  /// Called once per frame with the real seconds since the last call.
  virtual void Update(double realSeconds) = 0;
};

}  // namespace engine
