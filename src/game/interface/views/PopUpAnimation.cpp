// Sliding popup transition on real time.
#include "game/interface/views/PopUpAnimation.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace game {

void PopUpAnimation::Awake() {
  // Read once, so the panel must be at rest here; both transitions later place it from this value,
  // overwriting a move made elsewhere.
  if (engine::GameObject* panel = ViewObject.Get()) endPos_ = panel->transform().localPosition();
}

std::shared_ptr<const PopUpAnimationDataSO> PopUpAnimation::Data() const {
  static const auto kDefaults = std::make_shared<const PopUpAnimationDataSO>();
  return curveSO ? curveSO : kDefaults;
}

void PopUpAnimation::ShowAnimation(Callback action) {
  // Replaces the stored callback, and the stop below ends a running transition before it
  // completes, so an interrupted show never calls its action.
  onShowComplete = std::move(action);
  routine_.Stop();
  if (ViewObject.IsAlive()) routine_ = StartRoutine(InRoutine());
}

void PopUpAnimation::HideAnimation(Callback action) {
  onHideComplete = std::move(action);
  routine_.Stop();
  if (ViewObject.IsAlive()) routine_ = StartRoutine(OutRoutine());
}

engine::Routine PopUpAnimation::InRoutine() {
  const std::shared_ptr<const PopUpAnimationDataSO> data = Data();  // kept for the whole transition
  // InSpeed is a duration: 0.4 s gives a rate of 2.5 per second. The floor avoids dividing by
  // zero.
  const float rate = 1.0f / std::max(data->InSpeed, 1e-4f);
  float i = 0;
  for (;;) {
    engine::GameObject* panel = ViewObject.Get();
    if (!panel) co_return;
    // Tested before advancing, so completion comes one frame after `i` reaches 1. With a rate of
    // 2.5 and 0.1 s frames, `i` goes 0.25, 0.5, 0.75, 1, and the fifth pass finishes exactly on
    // the resting place.
    if (i >= 1) {
      panel->transform().SetLocalPosition(endPos_);
      // Called through a copy, since the callback may start another show and replace the member
      // while it is running.
      if (Callback done = onShowComplete) done();
      co_return;
    }
    i += rate * engine::Time::unscaledDeltaTime();
    const float d = data->yCurve.Evaluate(i);
    // Full opacity comes before the motion ends, at about i = 0.77.
    if (auto* group = cg.Get()) group->SetAlpha(1.3f * i);
    panel->transform().SetLocalPosition(startPos + (endPos_ - startPos) * d);
    co_await engine::NextFrame{};
  }
}

engine::Routine PopUpAnimation::OutRoutine() {
  const std::shared_ptr<const PopUpAnimationDataSO> data = Data();
  const float rate = 1.0f / std::max(data->OutSpeed, 1e-4f);
  float i = 0;
  for (;;) {
    engine::GameObject* panel = ViewObject.Get();
    if (!panel) co_return;
    if (i >= 1) {
      // Back at rest, ready for the next show, while the view's object is about to go inactive.
      panel->transform().SetLocalPosition(endPos_);
      if (Callback done = onHideComplete) done();
      co_return;
    }
    i += rate * engine::Time::unscaledDeltaTime();
    // The curve is read backwards, from the resting place to startPos, so an overshoot near its
    // end shows at the start of the way out.
    const float d = data->yCurve.Evaluate(1 - i);
    if (auto* group = cg.Get()) group->SetAlpha(1 - i);
    panel->transform().SetLocalPosition(startPos + (endPos_ - startPos) * d);
    co_await engine::NextFrame{};
  }
}

}  // namespace game
