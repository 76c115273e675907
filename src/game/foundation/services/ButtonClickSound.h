// Plays the button click (or a chosen sound) when the button on the same object is clicked.
#pragma once

#include "engine/core/Component.h"

#include "game/foundation/services/SoundType.h"

namespace game {

/// Binds PlayButtonClickSound to the click of the engine::ui::Button on its own object when it
/// wakes (or, when the button is added after it, at its start), bound to this component's life so
/// a destroyed one is never called. Without a button on its object it logs one warning and plays
/// nothing by itself.
class ButtonClickSound : public engine::Component {
 public:
  /// Plays `soundType` when `overrideClip` is set, ButtonClick otherwise, without a callback.
  void PlayButtonClickSound();
  /// Whether the click of the button on this object plays the sound.
  bool IsBound() const { return bound_; }

  /// Whether `soundType` replaces the button click. Default false.
  bool overrideClip = false;
  /// Read only when `overrideClip` is set.
  SoundType soundType = SoundType::None;

 protected:
  void Awake() override;
  void Start() override;

 private:
  /// Adds the click listener when the button is there; true once bound.
  bool TryBind();

  bool bound_ = false;
};

}  // namespace game
