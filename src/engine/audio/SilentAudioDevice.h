// Audio device for headless runs and tests: plays nothing but keeps every voice's state.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// One-shot voices end after their sound's duration of real time (at once when it is unknown);
/// looped voices sound until stopped. Tests read the voices back through the queries below.
class SilentAudioDevice final : public AudioDevice {
 public:
  std::string_view Name() const override { return "silent"; }
  bool NeedsSoundFiles() const override { return false; }
  int LoadSound(const SoundSource& source) override;
  int StartVoice(int sound, bool loop, float gain) override;
  void SetVoiceGain(int voice, float gain) override;
  void StopVoice(int voice) override;
  bool IsVoicePlaying(int voice) const override;
  void Update(double realSeconds) override;

  /// Voices sounding now.
  std::size_t PlayingVoiceCount() const { return voices_.size(); }
  /// Voices started since creation.
  int StartedVoiceCount() const { return started_; }
  /// Gain of a sounding voice, or -1 when it is not sounding.
  float VoiceGain(int voice) const;
  /// File of the sound a sounding voice plays, or empty.
  std::string VoiceFile(int voice) const;

 private:
  struct Voice {
    int sound = 0;
    bool loop = false;
    float gain = 1;
    double left = 0;  // real seconds until a one-shot ends
  };

  std::vector<SoundSource> sounds_;  // id - 1
  std::unordered_map<int, Voice> voices_;
  int nextVoice_ = 1;
  int started_ = 0;
};

}  // namespace engine
