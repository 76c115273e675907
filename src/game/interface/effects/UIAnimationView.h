// One interface element's data-driven in and out animation, on real time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"

#include "game/interface/effects/AnimationData.h"

namespace game {

/// Plays `inAnim` or `outAnim` on `target` after a wait, on unscaled time, so it also plays while
/// the game is paused. The first state is applied before the wait. The in and the out routine
/// are independent: playing one while the other runs leaves both writing until the earlier ends.
/// An element whose alpha channel is on needs a CanvasGroup on its own object.
class UIAnimationView : public engine::Component {
 public:
  /// The animated transform; the element's own when unset.
  engine::Handle<engine::Transform> target;
  bool CanPlayInAnimation = true;
  /// Seconds of the in animation.
  float inAnimationTime = 0.3f;
  AnimationData inAnim;
  bool CanPlayOutAnimation = true;
  /// Seconds of the out animation.
  float outAnimationTime = 0.2f;
  AnimationData outAnim;
  /// The wait of the play started last, seconds.
  float animationWaitTime = 0;
  /// The element's canvas group, looked up again at every play.
  engine::Handle<engine::ui::CanvasGroup> cg;

  /// Plays the in animation after `waitTime` seconds of real time, when it is enabled and the
  /// element is active in the hierarchy; otherwise nothing.
  void PlayInAnimation(float waitTime);
  /// The same for the out animation.
  void PlayOutAnimation(float waitTime);
  /// Puts the element into the first state of its in animation, enabled or not.
  void ResetViewToInAnimationData();
  /// The first state of the in animation when it is enabled; needs an earlier play or reset.
  void OnInitInAnimationState();
  /// Copies the target's local position into inAnim.endPos and outAnim.startPos.
  void SetAnimationData();
  /// The element's canvas group, or nullptr.
  engine::ui::CanvasGroup* GetCanvasGroup() const;

 private:
  void Resolve();
  engine::Routine Play(const AnimationData* data, float duration, float wait);
};

}  // namespace game
