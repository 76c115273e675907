// Element in and out animations.
#include "game/interface/effects/UIAnimationView.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

engine::ui::CanvasGroup* UIAnimationView::GetCanvasGroup() const { return GetComponent<engine::ui::CanvasGroup>(); }

// Must run before target is dereferenced: a target that was never set or has died falls back to
// the element's own transform. The group may still be null, and is passed on as nullptr.
void UIAnimationView::Resolve() {
  if (!target.IsAlive()) target = &transform();
  cg = GetCanvasGroup();
}

void UIAnimationView::PlayInAnimation(float waitTime) {
  Resolve();
  if (!CanPlayInAnimation || !gameObject().activeInHierarchy()) return;
  animationWaitTime = waitTime;
  // Applied before the routine starts, so the element does not sit in its old pose during the
  // wait.
  inAnim.Apply(0, *target.Get(), cg.Get());
  StartRoutine(Play(&inAnim, inAnimationTime, waitTime));
}

void UIAnimationView::PlayOutAnimation(float waitTime) {
  Resolve();
  if (!CanPlayOutAnimation || !gameObject().activeInHierarchy()) return;
  animationWaitTime = waitTime;
  outAnim.Apply(0, *target.Get(), cg.Get());
  StartRoutine(Play(&outAnim, outAnimationTime, waitTime));
}

// `data` points into this component, which hosts the routine, so it lives as long as the routine.
engine::Routine UIAnimationView::Play(const AnimationData* data, float duration, float wait) {
  if (wait > 0) co_await engine::RealSeconds{wait};
  // Rate 0 marks a duration of 0 or less, which jumps to the last state without dividing by zero.
  const float rate = duration > 0 ? 1.0f / duration : 0.0f;
  float p = 0;
  for (;;) {
    // With a duration of 0.2 s the rate is 5, so a 0.02 s frame adds 0.1.
    p = rate > 0 ? p + engine::Time::unscaledDeltaTime() * rate : 1.0f;
    // Fetched again each frame, since the target can die while the routine is suspended.
    engine::Transform* t = target.Get();
    if (!t) co_return;
    if (p >= 1) {
      data->Apply(1, *t, cg.Get());
      co_return;
    }
    data->Apply(p, *t, cg.Get());
    co_await engine::NextFrame{};
  }
}

void UIAnimationView::ResetViewToInAnimationData() {
  Resolve();
  inAnim.Apply(0, *target.Get(), cg.Get());
}

void UIAnimationView::OnInitInAnimationState() {
  if (!CanPlayInAnimation) return;
  // Nothing is resolved here, so an unset target is skipped.
  if (engine::Transform* t = target.Get()) inAnim.Apply(0, *t, cg.Get());
}

void UIAnimationView::SetAnimationData() {
  if (!target.IsAlive()) target = &transform();
  // Call this with the target at rest: a position read in mid-animation would become the end of
  // the in animation and the start of the out one.
  const glm::vec3 rest = target.Get()->localPosition();
  inAnim.endPos = rest;
  outAnim.startPos = rest;
}

}  // namespace game
