/*
 * Moves, turns and scales the pointing hand with per-frame routines that hand over to each other
 * through two stored callbacks. The hand-in and the glide finish by calling `nextAnimation`; a
 * move finishes by waiting and running the hand-out, which calls `currentAnimation` to loop. A
 * public motion therefore resets the hand, starts the hand-in and then fills in the callbacks. The
 * idle bob is the exception: it is a tween on the hand's transform, so stopping routines does not
 * end it and it has to be killed separately.
 */
#include "game/progression/tutorials/TutorialHandAnimation.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
// Shared by both ends of a motion: the hand-in shrinks from this scale to 1 and the hand-out grows
// from 1 back to it.
constexpr float kHandOutScale = 1.4f;
constexpr float kHandOutTurnDegrees = 25.0f;
constexpr float kCurveBendUnits = 100.0f;

// A missing marker reads as the world origin, so a motion still runs to its end and its chain
// continues.
glm::vec3 PositionOf(const engine::Handle<engine::Transform>& marker) {
  engine::Transform* t = marker.Get();
  return t ? t->position() : glm::vec3(0);
}
glm::quat RotationOf(const engine::Handle<engine::Transform>& marker) {
  engine::Transform* t = marker.Get();
  // glm takes w first, so this is the identity: no turn.
  return t ? t->rotation() : glm::quat(1, 0, 0, 0);
}
}  // namespace

engine::ui::RectTransform* TutorialHandAnimation::HandRectTransform() const {
  // Null both when the hand is gone and when its transform is not a RectTransform.
  return dynamic_cast<engine::ui::RectTransform*>(handTransform.Get());
}

void TutorialHandAnimation::SetSortingGroup(const engine::SortingGroup& group) {
  if (engine::SortingGroup* own = _handSortingGroup.Get()) {
    own->SetSortingLayerName(group.sortingLayerName());
    own->SetSortingOrder(group.sortingOrder());
  }
}

void TutorialHandAnimation::OnDisable() {
  StopAllRoutines();
  straightMove_ = {};
  // The idle bob loops without end and is no routine, so StopAllRoutines alone would leave it
  // moving the hand.
  if (engine::Transform* hand = handTransform.Get()) engine::Tweens::Kill(hand, false);
}

void TutorialHandAnimation::ResetHand() {
  StopAllRoutines();
  straightMove_ = {};
  if (engine::Transform* hand = handTransform.Get()) {
    hand->SetLocalRotation(glm::quat(1, 0, 0, 0));
    engine::Tweens::Kill(hand, false);
  }
}

void TutorialHandAnimation::HandIn() {
  // An inactive object starts no routine, so the callbacks set for this motion are not reached
  // through it.
  if (gameObject().activeInHierarchy()) StartRoutine(HandInRoutine());
}

void TutorialHandAnimation::HandOut() {
  if (gameObject().activeInHierarchy()) StartRoutine(HandOutRoutine());
}

engine::Routine TutorialHandAnimation::HandInRoutine() {
  float p = 0;
  if (engine::Transform* hand = handTransform.Get()) hand->SetPosition(PositionOf(startPosition));
  while (p < 1.0f) {
    p += engine::Time::deltaTime() * handInOutSpeed;
    // Runs from 1.4 down to 1: at p = 0.5 the scale is 1.4 - 0.4 * 0.5 = 1.2. The clamp keeps a
    // long last frame from shrinking the hand below 1.
    const float s = kHandOutScale + (1.0f - kHandOutScale) * std::clamp(p, 0.0f, 1.0f);
    if (engine::Transform* hand = handTransform.Get()) hand->SetLocalScale(glm::vec3(s));
    co_await engine::NextFrame{};
  }
  // This pause also guarantees that callers can set `nextAnimation` after HandIn() returns, since
  // it is not read before the pause is over.
  co_await engine::Seconds{0.1};
  // Called through a copy because the callback may assign `nextAnimation` itself, as Glide does,
  // which would destroy the function while it runs.
  if (auto next = nextAnimation) next();
}

engine::Routine TutorialHandAnimation::HandOutRoutine() {
  float p = 0;
  while (true) {
    p += engine::Time::deltaTime() * handInOutSpeed;
    const float d = std::clamp(p, 0.0f, 1.0f);
    if (engine::Transform* hand = handTransform.Get()) {
      // Turn and growth share one progress: at d = 0.5 the hand is turned 12.5 degrees and scaled
      // to 1.2.
      hand->SetLocalEulerAngles({0, 0, kHandOutTurnDegrees * d});
      hand->SetLocalScale(glm::vec3(1.0f + (kHandOutScale - 1.0f) * d));
    }
    if (p >= 1.0f) break;
    co_await engine::NextFrame{};
  }
  // OnStopTapping can start a hand-out while a straight move is still going; that move must end
  // before a restart begins.
  if (straightMove_) StopRoutine(straightMove_);
  straightMove_ = {};
  // Copied for the same reason as in the hand-in: a looping motion assigns `currentAnimation`
  // again while this call runs.
  if (auto restart = currentAnimation) restart();
}

void TutorialHandAnimation::OnTapAnimation(bool isAnimation) {
  ResetHand();
  HandIn();
  // The callbacks hold a handle, not `this`, so one that runs after the component is destroyed
  // finds null and does nothing.
  engine::Handle<TutorialHandAnimation> self(this);
  if (isAnimation) {
    nextAnimation = [self] {
      if (auto* hand = self.Get()) hand->Glide();
    };
    return;
  }
  nextAnimation = [self] {
    if (auto* hand = self.Get()) hand->HandTapAnimation();
  };
  // Comes after HandIn() so that the end marker's position replaces the start position set there;
  // the hand-in then only changes the scale.
  if (engine::Transform* hand = handTransform.Get()) {
    hand->SetPosition(PositionOf(endPosition));
    hand->SetLocalRotation(RotationOf(endPosition));
  }
}

void TutorialHandAnimation::Glide() {
  engine::Handle<TutorialHandAnimation> self(this);
  // The chain's end is set before the glide starts: a glide fast enough to finish in its first
  // frame runs `nextAnimation` at once, and must not find itself there again.
  nextAnimation = [self] {
    if (auto* hand = self.Get()) hand->HandTapAnimation();
  };
  if (gameObject().activeInHierarchy()) StartRoutine(GlideRoutine());
}

engine::Routine TutorialHandAnimation::GlideRoutine() {
  float p = 0;
  while (true) {
    p += engine::Time::deltaTime() * speed;
    const float c = std::clamp(animationCurve.Evaluate(p), 0.0f, 1.0f);
    if (engine::Transform* hand = handTransform.Get()) {
      // Markers are read again each frame, so the glide follows them if they move.
      const glm::vec3 start = PositionOf(startPosition), end = PositionOf(endPosition);
      hand->SetPosition(start + (end - start) * c);
      // A linear blend of two rotations is shorter than unit length and has to be normalized;
      // glm::lerp also requires a factor within 0 to 1, which the clamp on `c` ensures.
      hand->SetLocalRotation(glm::normalize(glm::lerp(glm::quat(1, 0, 0, 0), RotationOf(endPosition), c)));
    }
    if (p >= 1.0f) break;
    co_await engine::NextFrame{};
  }
  // The curve need not end at exactly 1, so the hand is put on the marker explicitly.
  if (engine::Transform* hand = handTransform.Get()) hand->SetPosition(PositionOf(endPosition));
  if (auto next = nextAnimation) next();
}

// With the default speeds one loop takes about 1.9 s: 0.33 hand-in, 0.1 pause, 0.67 move, 0.5 wait
// and 0.33 hand-out, plus frame rounding.
void TutorialHandAnimation::PlayHandMove(bool isLoop) {
  ResetHand();
  HandIn();
  engine::Handle<TutorialHandAnimation> self(this);
  nextAnimation = [self] {
    if (auto* hand = self.Get(); hand && hand->gameObject().activeInHierarchy())
      hand->straightMove_ = hand->StartRoutine(hand->StraightMoveRoutine());
  };
  if (isLoop)
    currentAnimation = [self] {
      if (auto* hand = self.Get()) hand->PlayHandMove(true);
    };
  else currentAnimation = nullptr;
}

void TutorialHandAnimation::PlayHandMoveWithCurve(bool isLoop) {
  ResetHand();
  HandIn();
  engine::Handle<TutorialHandAnimation> self(this);
  nextAnimation = [self] {
    if (auto* hand = self.Get(); hand && hand->gameObject().activeInHierarchy())
      hand->StartRoutine(hand->CurvedMoveRoutine());
  };
  if (isLoop)
    currentAnimation = [self] {
      if (auto* hand = self.Get()) hand->PlayHandMoveWithCurve(true);
    };
  else currentAnimation = nullptr;
}

engine::Routine TutorialHandAnimation::StraightMoveRoutine() {
  float p = 0;
  while (true) {
    p += engine::Time::deltaTime() * speed;
    if (engine::Transform* hand = handTransform.Get()) {
      const glm::vec3 start = PositionOf(startPosition), end = PositionOf(endPosition);
      hand->SetPosition(start + (end - start) * std::clamp(animationCurve.Evaluate(p), 0.0f, 1.0f));
    }
    if (p >= 1.0f) break;
    co_await engine::NextFrame{};
  }
  StartRoutine(HandUpRoutine());
}

engine::Routine TutorialHandAnimation::CurvedMoveRoutine() {
  float p = 0;
  while (true) {
    p += engine::Time::deltaTime() * speed;
    const float t = std::clamp(p, 0.0f, 1.0f);
    if (engine::Transform* hand = handTransform.Get()) {
      const glm::vec3 start = PositionOf(startPosition), end = PositionOf(endPosition);
      glm::vec3 at = start + (end - start) * t;
      // Here the curve gives the sideways offset, not the progress: at t = 0.5 with a curve value
      // of 0.5 the hand is midway and 50 units higher on y.
      at.y += kCurveBendUnits * animationCurve.Evaluate(p);
      hand->SetPosition(at);
    }
    if (p >= 1.0f) break;
    co_await engine::NextFrame{};
  }
  StartRoutine(HandUpRoutine());
}

engine::Routine TutorialHandAnimation::HandUpRoutine() {
  co_await engine::Seconds{0.5};
  HandOut();
}

void TutorialHandAnimation::PlayHandIdleMoveAnimation() {
  ResetHand();
  engine::Transform* hand = handTransform.Get();
  if (!hand) return;
  const glm::vec3 at = hand->position();
  // Taken after ResetHand has straightened the hand, so a turn left by an earlier tap does not
  // tilt the bob.
  const glm::vec3 up = at + 0.4f * hand->up();
  engine::Tweens::Sequence()
      .Append(engine::Tweens::Move(*hand, up, 1.0f).SetEase(engine::Ease::OutQuad))
      .Append(engine::Tweens::Move(*hand, at, 1.0f).SetEase(engine::Ease::OutQuad))
      .SetLoops(-1, engine::LoopType::Restart)
      .SetTarget(hand);
}

}  // namespace game
