// Handle of one playing (or ready) copy of a sound event.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// How a stop ends the sound.
enum class StopMode {
  AllowFadeOut,  // ramps to silence over the event's authored fade-out, then stops
  Immediate,     // silent at once
};

/// Where an instance is in its life.
enum class PlaybackState { Stopped, Playing, Stopping };

/// A cheap value handle; copies name the same instance. An instance stays valid after its sound
/// ends (start it again to replay) until it is released or the audio system is reinstalled.
/// Calls on an invalid handle log a warning and do nothing; getters return the defaults.
class EventInstance {
 public:
  EventInstance() = default;

  /// Whether the instance still exists in the installed system.
  bool IsValid() const;
  /// Plays from the start; a playing instance restarts.
  void Start() const;
  /// Stops now or lets the event fade out as authored; a stopped instance is left alone.
  void Stop(StopMode mode) const;
  /// Linear volume of this instance, clamped to 0..1 (NaN refused). Takes effect at once.
  void SetVolume(float volume) const;
  /// The manifest's volume until set; 1 when invalid.
  float GetVolume() const;
  /// Stopped when invalid.
  PlaybackState GetPlaybackState() const;
  /// Frees the instance once it has stopped (at once when stopped); the handle is invalid from now.
  void Release() const;
  /// The event's path (or id text) for log lines; empty when invalid.
  std::string EventName() const;

  std::uint64_t id() const { return id_; }
  friend bool operator==(const EventInstance&, const EventInstance&) = default;

 private:
  friend class AudioSystem;
  explicit EventInstance(std::uint64_t id) : id_(id) {}

  std::uint64_t id_ = 0;
};

}  // namespace engine
