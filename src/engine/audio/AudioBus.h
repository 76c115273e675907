// Handle of one mixing bus of the audio system ("bus:/Music", "bus:/SFX", master "bus:/").
#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A cheap value handle. A default or stale handle (the system was reinstalled) is invalid:
/// its setters log a warning and do nothing, its getters return the steady defaults.
/// Every voice's gain is its instance volume × its bus volume × the master volume, and 0 while
/// its bus or the master bus is muted.
class AudioBus {
 public:
  AudioBus() = default;

  /// Whether the handle names a bus of the installed system.
  bool IsValid() const;
  /// The bus path, or empty when invalid.
  std::string Path() const;

  /// Silences (true) or restores (false) the bus at once, keeping its volume.
  void SetMute(bool mute) const;
  /// Default false; false when invalid.
  bool GetMute() const;
  /// Linear volume, clamped to 0..1; NaN is refused with a warning. Default 1.
  void SetVolume(float volume) const;
  /// 1 when invalid.
  float GetVolume() const;

  friend bool operator==(const AudioBus&, const AudioBus&) = default;

 private:
  friend class AudioSystem;
  AudioBus(int index, std::uint32_t generation) : index_(index), generation_(generation) {}

  int index_ = -1;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
