// EventInstance forwards to the audio system, which owns the instance state.
#include "engine/audio/EventInstance.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

// Passes each call on with the stored id and keeps no state of its own, so all copies of a handle
// see the same instance. The id is looked up anew on every call, which lets a handle outlive its
// instance: the lookup then fails and the getters return defaults. A default handle has id 0,
// which is never given out because ids start at 1.
bool EventInstance::IsValid() const { return AudioSystem::InstanceValid(id_); }
void EventInstance::Start() const { AudioSystem::InstanceStart(id_); }
void EventInstance::Stop(StopMode mode) const { AudioSystem::InstanceStop(id_, mode); }
void EventInstance::SetVolume(float volume) const { AudioSystem::InstanceSetVolume(id_, volume); }
float EventInstance::GetVolume() const { return AudioSystem::InstanceGetVolume(id_); }
PlaybackState EventInstance::GetPlaybackState() const { return AudioSystem::InstanceState(id_); }
void EventInstance::Release() const { AudioSystem::InstanceRelease(id_); }
std::string EventInstance::EventName() const { return AudioSystem::InstanceEventName(id_); }

}  // namespace engine
