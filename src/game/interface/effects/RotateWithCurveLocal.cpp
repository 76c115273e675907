// Real-time curve swing.
#include "game/interface/effects/RotateWithCurveLocal.h"

#include "engine/time/Time.h"

namespace game {

void RotateWithCurveLocal::Start() {
  if (!me.IsAlive()) me = &transform();
}

void RotateWithCurveLocal::Pose(float curveTime) {
  engine::Transform* t = me.Get();
  if (!t) t = &transform();
  t->SetLocalEulerAngles(startRotation + (endRotation - startRotation) * curve.Evaluate(curveTime));
}

void RotateWithCurveLocal::Update() {
  i += engine::Time::unscaledDeltaTime() * speed;
  if (i <= 1) {
    Pose(i);
    return;
  }
  afterAnimation.Invoke();
  if (!useLoop) SetEnabled(false);  // takes the disabled pose, then the end pose below
  Pose(1);
  i = 0;
}

void RotateWithCurveLocal::OnDisable() { Pose(onDisablePoint); }

}  // namespace game
