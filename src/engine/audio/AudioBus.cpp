// AudioBus forwards to the audio system, which owns the bus state.
#include "engine/audio/AudioBus.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

// The handle stores no bus state. Each call passes the index with the generation, so the system
// can tell a current handle from a stale one.
bool AudioBus::IsValid() const { return AudioSystem::BusValid(index_, generation_); }
std::string AudioBus::Path() const { return AudioSystem::BusPath(index_, generation_); }
// Const because the handle itself does not change; copies of it address the same bus.
void AudioBus::SetMute(bool mute) const { AudioSystem::BusSetMute(index_, generation_, mute); }
bool AudioBus::GetMute() const { return AudioSystem::BusGetMute(index_, generation_); }
void AudioBus::SetVolume(float volume) const { AudioSystem::BusSetVolume(index_, generation_, volume); }
float AudioBus::GetVolume() const { return AudioSystem::BusGetVolume(index_, generation_); }

}  // namespace engine
