// Audio device that plays the game's WAV sounds through SDL2_mixer channels.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

/// One mixer channel per voice; a voice ends when its channel stops or is taken by another
/// voice. When every channel is busy a new voice is dropped (returns 0). Owns the audio
/// subsystem of SDL between Open and destruction. Main thread only.
class SdlMixerAudioDevice final : public AudioDevice {
 public:
  /// Opens the default output at 44.1 kHz stereo with `channels` mixer channels; nullptr after
  /// a log line when there is no audio output (use the silent device then).
  static std::unique_ptr<SdlMixerAudioDevice> Open(int channels = 32);
  ~SdlMixerAudioDevice() override;
  SdlMixerAudioDevice(const SdlMixerAudioDevice&) = delete;
  SdlMixerAudioDevice& operator=(const SdlMixerAudioDevice&) = delete;

  std::string_view Name() const override { return "SDL2_mixer"; }
  bool NeedsSoundFiles() const override { return true; }
  int LoadSound(const SoundSource& source) override;
  int StartVoice(int sound, bool loop, float gain) override;
  void SetVoiceGain(int voice, float gain) override;
  void StopVoice(int voice) override;
  bool IsVoicePlaying(int voice) const override;
  void Update(double realSeconds) override;

 private:
  explicit SdlMixerAudioDevice(int channels);
  int ChannelOf(int voice) const;

  std::vector<Mix_Chunk*> chunks_;  // sound id - 1; freed in the destructor
  std::vector<int> channelVoice_;   // voice now on each channel, 0 when free
  std::unordered_map<int, int> voiceChannel_;
  int nextVoice_ = 1;
};

}  // namespace engine
