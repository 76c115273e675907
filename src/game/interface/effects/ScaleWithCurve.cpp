// Curve-driven scale pulse.
#include "game/interface/effects/ScaleWithCurve.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

// Drives a transform's local scale straight from per-axis curves, forwards in Forward and
// backwards in Reverse. Both go through Apply and share one routine handle, so starting either
// first stops the other. Awake copies the object's scale, which is where z comes from while
// canScaleZ is off.
void ScaleWithCurve::Awake() {
  if (!SpriteObject.IsAlive()) SpriteObject = &transform();
  scale = SpriteObject.Get()->localScale();
}

void ScaleWithCurve::OnEnable() {
  if (isPlayOnEnable) StartAnimation();
}

void ScaleWithCurve::Apply(float p) {
  scale.x = scaleCurveX.Evaluate(p);
  scale.y = scaleCurveY.Evaluate(p);
  if (canScaleZ) scale.z = scaleCurveZ.Evaluate(p);
  if (engine::Transform* t = SpriteObject.Get()) t->SetLocalScale(scale);
}

void ScaleWithCurve::StartAnimation() {
  StopAnimation();
  if (gameObject().activeSelf() && gameObject().activeInHierarchy()) routine_ = StartRoutine(Forward());
}

void ScaleWithCurve::StartReversAnimation(std::function<void()> callback) {
  StopAnimation();
  if (gameObject().activeSelf() && gameObject().activeInHierarchy())
    routine_ = StartRoutine(Reverse(std::move(callback)));
}

void ScaleWithCurve::StopAnimation() {
  StopRoutine(routine_);
  routine_ = {};
}

engine::Routine ScaleWithCurve::Forward() {
  for (;;) {
    if (delay > 0) co_await engine::Seconds{delay};
    float p = 0;
    while (p < 1) {
      p += time > 0 ? engine::Time::deltaTime() / time : 1.0f;
      Apply(p);
      co_await engine::NextFrame{};
    }
    if (interval > 0) co_await engine::Seconds{interval};
    if (!isLooping) {
      // Cleared before the listeners run, so that one calling StartAnimation neither stops this
      // routine while it executes nor has its new handle wiped afterwards.
      routine_ = {};
      afterAnimation.Invoke();
      co_return;
    }
    if (isAfterAnimationInLoop) afterAnimation.Invoke();
  }
}

engine::Routine ScaleWithCurve::Reverse(std::function<void()> callback) {
  float p = 1;
  while (p > 0) {
    // With time 0.6, a frame of 0.15 s takes p from 1 to 0.75; the last step may go below 0.
    p -= time > 0 ? engine::Time::deltaTime() / time : 1.0f;
    Apply(p);
    co_await engine::NextFrame{};
  }
  if (interval > 0) co_await engine::Seconds{interval};
  // Cleared before the callback for the same reason as in Forward: the callback may start a new
  // run.
  routine_ = {};
  if (callback) callback();
}

}  // namespace game
