// Animator-driven popup transition.
#include "game/interface/views/PopUpAnimatorAnimation.h"

#include "engine/render/AnimatorController.h"

namespace game {

float PopUpAnimatorAnimation::GetClipLength(const engine::Animator* anim, const std::string& clipName) {
  if (!anim || !anim->controller()) return 0;
  for (const auto& state : anim->controller()->states) {
    // A state that names no clip is matched by its own name; the first match in controller order
    // decides the length.
    const std::string& clip = state.clip.empty() ? state.name : state.clip;
    if (clip == clipName) return state.length;
  }
  return 0;
}

void PopUpAnimatorAnimation::ShowAnimation(Callback action) {
  // Stored before the routine starts, because PlayAndWait reads the member only when the wait is
  // over. Stopping the old routine means its completion is not reported.
  onShowComplete = std::move(action);
  routine_.Stop();
  routine_ = {};
  routine_ = StartRoutine(PlayAndWait(inAnimation, true));
}

void PopUpAnimatorAnimation::HideAnimation(Callback action) {
  onHideComplete = std::move(action);
  routine_.Stop();
  routine_ = {};
  routine_ = StartRoutine(PlayAndWait(outAnimation, false));
}

// `state` is taken by value so the coroutine owns the name across the wait, even if the field it
// came from changes.
engine::Routine PopUpAnimatorAnimation::PlayAndWait(std::string state, bool in) {
  if (auto* anim = animator.Get()) anim->Play(state);
  // A missing animator or an unknown name gives length 0, so the callback is still reached.
  co_await engine::Seconds{GetClipLength(animator.Get(), state)};
  if (Callback done = in ? onShowComplete : onHideComplete) done();
  if (!in) routine_ = {};
}

void PopUpAnimatorAnimation::PlayInAnimation() {
  if (auto* anim = animator.Get()) anim->Play(inAnimation);
}

void PopUpAnimatorAnimation::PlayOutAnimation() {
  if (auto* anim = animator.Get()) anim->Play(outAnimation);
}

}  // namespace game
