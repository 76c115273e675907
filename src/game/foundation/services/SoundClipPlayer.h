// Plays one sound type on demand, and optionally whenever its object is enabled.
#pragma once

#include "engine/core/Component.h"

#include "game/foundation/services/SoundType.h"

namespace game {

/// An unregistered type is an error line naming the type and this object.
class SoundClipPlayer : public engine::Component {
 public:
  /// Asks the sound handler to play `soundType` (also for listeners bound in the scene).
  void PlaySound();

  SoundType soundType = SoundType::None;
  /// Play when the object is enabled. Default false.
  bool playOnEnable = false;

 protected:
  void OnEnable() override;
};

}  // namespace game
