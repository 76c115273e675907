// The overlay's pointing hand: tap, drag and idle motions between a start and an end marker.
#pragma once

#include <functional>

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingGroup.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class RectTransform;
}

namespace game {

/// Motions advance once per frame by the game-time delta and chain: tap = hand-in (then the glide
/// when asked); move = hand-in, move, 0.5 s, hand-out (then again when looping); idle = an endless
/// tween bob. Every motion begins with `ResetHand`, which cuts whatever runs. Disabling the
/// component (the overlay switches the hand object off) stops its routines.
class TutorialHandAnimation : public engine::Component {
 public:
  // ---- set by the builder
  engine::Handle<engine::Transform> startPosition;
  /// Where moves end; its rotation is also the hand's final turn for taps.
  engine::Handle<engine::Transform> endPosition;
  engine::Handle<engine::Transform> handTransform;
  /// Progress per second of the move motions (a move lasts 1/speed seconds).
  float speed = 1.5f;
  /// Progress per second of the hand-in and hand-out.
  float handInOutSpeed = 3.0f;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::Handle<engine::SortingGroup> _handSortingGroup;

  engine::Transform* HandTransform() const { return handTransform.Get(); }
  engine::ui::RectTransform* HandRectTransform() const;
  engine::SortingGroup* SortingGroup() const { return _handSortingGroup.Get(); }
  /// Copies the sorting layer and order of `group` into the hand's own group.
  void SetSortingGroup(const engine::SortingGroup& group);

  /// Tap pointer: scales in at the start marker, then glides to the end marker (`isAnimation`) or
  /// stands on the end marker turned like it.
  void OnTapAnimation(bool isAnimation);
  /// Straight drag from the start to the end marker, repeated when `isLoop`.
  void PlayHandMove(bool isLoop);
  /// Drag along a path bent by 100 × the curve on y, repeated when `isLoop`.
  void PlayHandMoveWithCurve(bool isLoop);
  /// Endless bob in place (0.4 up and back, 1 s each way).
  void PlayHandIdleMoveAnimation();
  /// Stops every motion and straightens the hand; the scale stays.
  void ResetHand();
  void HandIn();
  void HandOut();
  void OnStopTapping() { HandOut(); }
  /// The end of a tap chain: nothing.
  void HandTapAnimation() {}

 protected:
  void OnDisable() override;

 private:
  engine::Routine HandInRoutine();
  engine::Routine HandOutRoutine();
  engine::Routine GlideRoutine();
  engine::Routine StraightMoveRoutine();
  engine::Routine CurvedMoveRoutine();
  engine::Routine HandUpRoutine();
  void Glide();

  std::function<void()> nextAnimation;
  std::function<void()> currentAnimation;
  engine::RoutineHandle straightMove_;
};

}  // namespace game
