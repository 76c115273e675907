// SDL2_mixer channels as voices.
#include "engine/backend/sdl/audio/SdlMixerAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Plays loaded sounds on SDL_mixer channels and gives each playback its own voice number, so a
// caller's old number does not reach a newer sound on the same channel. StartVoice picks an idle
// channel and records the pair in channelVoice_ and voiceChannel_, which map both ways and have to
// change together. The other voice calls go through ChannelOf and ignore voices that are gone.
// Update clears the records of sounds that ended by themselves.
int MixVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlMixerAudioDevice> SdlMixerAudioDevice::Open(int channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("SdlMixerAudioDevice: no audio subsystem: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("SdlMixerAudioDevice: cannot open the audio output: ") + Mix_GetError());
    // Balances the SDL_InitSubSystem above, since no device object exists yet whose destructor
    // would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  channels = std::max(1, channels);
  Mix_AllocateChannels(channels);
  return std::unique_ptr<SdlMixerAudioDevice>(new SdlMixerAudioDevice(channels));
}

SdlMixerAudioDevice::SdlMixerAudioDevice(int channels) : channelVoice_(static_cast<std::size_t>(channels), 0) {}

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
  // Order matters: playback on all channels (-1) stops before the chunks they read are freed, and
  // the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (Mix_Chunk* chunk : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlMixerAudioDevice::LoadSound(const SoundSource& source) {
  Mix_Chunk* chunk = Mix_LoadWAV(source.file.string().c_str());
  if (!chunk) {
    Log::Error("SdlMixerAudioDevice: cannot load " + source.file.string() + ": " + Mix_GetError());
    return 0;
  }
  chunks_.push_back(chunk);
  // Sound numbers are index plus one, so the first sound is 1 and 0 is left to mean failure;
  // StartVoice subtracts the one again.
  return static_cast<int>(chunks_.size());
}

int SdlMixerAudioDevice::StartVoice(int sound, bool loop, float gain) {
  if (sound <= 0 || sound > static_cast<int>(chunks_.size())) return 0;
  // Pick a free channel ourselves so its volume is set before the first sample is mixed.
  int channel = -1;
  for (int i = 0; i < static_cast<int>(channelVoice_.size()); ++i) {
    if (!Mix_Playing(i)) {
      channel = i;
      break;
    }
  }
  // With all channels busy the new sound is dropped; no running voice is cut off for it.
  if (channel < 0) return 0;
  Mix_Volume(channel, MixVolume(gain));
  if (Mix_PlayChannel(channel, chunks_[static_cast<std::size_t>(sound - 1)], loop ? -1 : 0) < 0) {
    Log::Warning(std::string("SdlMixerAudioDevice: cannot play: ") + Mix_GetError());
    return 0;
  }
  const int previous = channelVoice_[static_cast<std::size_t>(channel)];
  // A sound may have ended since the last Update, leaving its voice recorded on this idle channel;
  // it is removed before the channel gets its new owner.
  if (previous) voiceChannel_.erase(previous);
  const int voice = nextVoice_++;
  channelVoice_[static_cast<std::size_t>(channel)] = voice;
  voiceChannel_[voice] = channel;
  return voice;
}

int SdlMixerAudioDevice::ChannelOf(int voice) const {
  auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return -1;
  // The channel must still name this voice; otherwise it belongs to another one, and -1 makes
  // callers do nothing.
  return channelVoice_[static_cast<std::size_t>(it->second)] == voice ? it->second : -1;
}

void SdlMixerAudioDevice::SetVoiceGain(int voice, float gain) {
  const int channel = ChannelOf(voice);
  if (channel >= 0) Mix_Volume(channel, MixVolume(gain));
}

void SdlMixerAudioDevice::StopVoice(int voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelVoice_[static_cast<std::size_t>(channel)] = 0;
  voiceChannel_.erase(voice);
}

bool SdlMixerAudioDevice::IsVoicePlaying(int voice) const {
  const int channel = ChannelOf(voice);
  // Asks the mixer as well, so a finished voice reads as stopped even before Update has cleared
  // it.
  return channel >= 0 && Mix_Playing(channel);
}

void SdlMixerAudioDevice::Update(double /*realSeconds*/) {
  // Channels that finished by themselves are freed here rather than in the mixer's callback,
  // which runs on the audio thread.
  for (std::size_t i = 0; i < channelVoice_.size(); ++i) {
    const int voice = channelVoice_[i];
    if (voice && !Mix_Playing(static_cast<int>(i))) {
      channelVoice_[i] = 0;
      voiceChannel_.erase(voice);
    }
  }
}

}  // namespace engine
