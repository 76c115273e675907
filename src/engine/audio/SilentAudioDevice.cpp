// Voice bookkeeping without output.
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>

namespace engine {

// Keeps sounds and voices as plain records and lets one-shots expire by counting down their
// length. LoadSound returns the position plus one, so 0 can mean no sound, and StartVoice copies
// the sound's length into a new voice. Update removes expired voices; being in the map is what
// makes a voice count as playing.
int SilentAudioDevice::LoadSound(const SoundSource& source) {
  sounds_.push_back(source);
  return static_cast<int>(sounds_.size());
}

int SilentAudioDevice::StartVoice(int sound, bool loop, float gain) {
  if (sound <= 0 || sound > static_cast<int>(sounds_.size())) return 0;
  const int id = nextVoice_++;
  const double length = sounds_[static_cast<std::size_t>(sound - 1)].durationSeconds;
  voices_[id] = Voice{sound, loop, std::clamp(gain, 0.0f, 1.0f), length};
  ++started_;
  return id;
}

void SilentAudioDevice::SetVoiceGain(int voice, float gain) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = std::clamp(gain, 0.0f, 1.0f);
}

void SilentAudioDevice::StopVoice(int voice) { voices_.erase(voice); }

bool SilentAudioDevice::IsVoicePlaying(int voice) const { return voices_.count(voice) > 0; }

void SilentAudioDevice::Update(double realSeconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    // A 0.25 s one-shot stepped by 0.1 s is removed on the third call. One of unknown length
    // starts at 0 and goes on the first call, while looped voices are never counted down.
    if (!v.loop) v.left -= realSeconds;
    if (!v.loop && v.left <= 0) {
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

float SilentAudioDevice::VoiceGain(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? -1.0f : it->second.gain;
}

std::string SilentAudioDevice::VoiceFile(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return {};
  // The index is valid because StartVoice checked the sound id and `sounds_` never shrinks.
  return sounds_[static_cast<std::size_t>(it->second.sound - 1)].file.string();
}

}  // namespace engine
