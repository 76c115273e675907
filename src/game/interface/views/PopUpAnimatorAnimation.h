// Popup transition that plays named animator states and waits for their clip lengths.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Animator.h"
#include "engine/routine/Routine.h"

#include "game/interface/views/BaseUiAnimation.h"

namespace game {

/// Waits in scaled game time, so it pauses with the time scale. A state without a clip (or no
/// animator) waits one frame and completes, so the view never hangs in a transition.
class PopUpAnimatorAnimation : public BaseUiAnimation {
 public:
  engine::Handle<engine::Animator> animator;
  /// State names played for the in and the out transition.
  std::string inAnimation;
  std::string outAnimation;

  void ShowAnimation(Callback action) override;
  void HideAnimation(Callback action) override;
  /// Plays the state at once, with no wait and no callback (for scene bindings).
  void PlayInAnimation();
  void PlayOutAnimation();

  /// Seconds of the clip named `clipName` in the animator's controller (a state's clip or, when
  /// it names none, the state's own name); 0 when there is none.
  static float GetClipLength(const engine::Animator* animator, const std::string& clipName);

 private:
  engine::Routine PlayAndWait(std::string state, bool in);

  engine::RoutineHandle routine_;
};

}  // namespace game
