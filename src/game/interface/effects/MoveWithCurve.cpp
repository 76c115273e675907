// Curve slide between two local positions.
#include "game/interface/effects/MoveWithCurve.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

// Slides the object between two local positions in a routine tied to the component's enabled
// state: OnEnable starts it through Animate, and OnDisable stops it and moves the object to
// onDisablePos. Animate on a disabled component therefore only enables it, and Stop only disables
// it.
void MoveWithCurve::Awake() { me = &transform(); }

engine::Transform& MoveWithCurve::Me() {
  // The handle is empty until Awake has run, so calls before that use the component's own
  // transform.
  engine::Transform* t = me.Get();
  return t ? *t : transform();
}

void MoveWithCurve::OnEnable() { Animate(); }

void MoveWithCurve::OnDisable() { Reset(); }

void MoveWithCurve::Animate() {
  if (!enabled()) {
    SetEnabled(true);  // its OnEnable starts the run
    return;
  }
  Me().SetLocalPosition(startPos);
  StopAnimation();
  if (gameObject().activeInHierarchy()) routine_ = StartRoutine(Run());
}

void MoveWithCurve::Stop() { SetEnabled(false); }

void MoveWithCurve::StopAnimation() {
  StopRoutine(routine_);
  routine_ = {};
}

void MoveWithCurve::Reset() {
  StopAnimation();
  Me().SetLocalPosition(onDisablePos);
}

void MoveWithCurve::UseThisPosAsStart() { startPos = Me().localPosition(); }
void MoveWithCurve::UseThisPosAsEnd() { endPos = Me().localPosition(); }
void MoveWithCurve::SetThisAsDeactive() { onDisablePos = Me().localPosition(); }

engine::Routine MoveWithCurve::Run() {
  for (;;) {
    if (delay > 0) co_await engine::Seconds{delay};
    float p = 0;
    while (p < 1) {
      p += time > 0 ? engine::Time::deltaTime() / time : 1.0f;
      // The last step may overshoot: from p 0.95, a step of 0.1 asks the curve for 1.05.
      Me().SetLocalPosition(startPos + (endPos - startPos) * animationCurve.Evaluate(p));
      co_await engine::NextFrame{};
    }
    afterAnimaton.Invoke();
    if (!useLoop) {
      // Cleared before disabling, because OnDisable stops whatever routine_ holds, which would be
      // this routine while it is still executing.
      routine_ = {};
      if (disableScriptAfterAnimation) SetEnabled(false);
      co_return;
    }
    Me().SetLocalPosition(startPos);
    if (interval > 0) co_await engine::Seconds{interval};
  }
}

}  // namespace game
