// Data asset binding one sound type to one authored sound event.
#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/ReadContext.h"
#include "engine/audio/EventReference.h"

#include "game/foundation/services/SoundInstance.h"
#include "game/foundation/services/SoundType.h"

namespace game {

/// Data: "soundType" (name or number) and "_eventRefrence" ({"guid", "path"}). The shared
/// instance is made by Init and reused by every Play, so playing creates nothing.
class SoundSO {
 public:
  /// Resource folder of the sound assets ("Audio/Sounds/ButtonClick").
  static constexpr const char* kFolder = "Audio/Sounds";

  /// Makes the shared instance, not started (a second call replaces it).
  void Init();
  /// Plays the shared instance (making it first when Init has not run).
  void Play();
  /// Stops the shared instance; with `isAllowFadeOut` the event fades out as authored.
  void Stop(bool isAllowFadeOut = false);
  /// A new instance of the event, already started; the caller holds it.
  std::shared_ptr<game::SoundInstance> PlayWithNewInstance();

  /// The shared instance, or null before Init.
  const std::shared_ptr<game::SoundInstance>& SoundInstance() const { return _soundInstance; }

  /// Asset reader.
  void Read(const nlohmann::json& j, engine::ReadContext& ctx);

  SoundType soundType = SoundType::None;
  engine::EventReference _eventRefrence;

 private:
  std::shared_ptr<game::SoundInstance> _soundInstance;
};

}  // namespace game
