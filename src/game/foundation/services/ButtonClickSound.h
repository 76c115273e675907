// Plays the button click (or a chosen sound) when the button on the same object is clicked.
#pragma once

#include "engine/core/Component.h"
#include "game/foundation/services/SoundType.h"

namespace game {

/// Needs a button on the same object whose click listeners call PlayButtonClickSound; the scene
/// builder binds it when it creates the button.
class ButtonClickSound : public engine::Component {
 public:
  /// Plays `soundType` when `overrideClip` is set, ButtonClick otherwise, without a callback.
  void PlayButtonClickSound();

  /// Whether `soundType` replaces the button click. Default false.
  bool overrideClip = false;
  /// Read only when `overrideClip` is set.
  SoundType soundType = SoundType::None;
};

}  // namespace game
