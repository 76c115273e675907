// Hourglass flip.
#include "game/interface/effects/RotationWithCurve.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

// Turns a transform half way round about z in a routine that pauses after each turn and repeats
// while isLooping is set. The methods here reach the transform through Turned, which falls back to
// the component's own.
engine::Transform& RotationWithCurve::Turned() {
  engine::Transform* t = hourGlassRect.Get();
  return t ? *t : transform();
}

void RotationWithCurve::OnEnable() {
  Turned().SetLocalEulerAngles({0, 0, 0});
  if (isPlayOnEnable) StartHourGlassAnimation();
}

void RotationWithCurve::StartHourGlassAnimation() {
  Turned().SetLocalEulerAngles({0, 0, 0});
  StopRoutine(routine_);
  routine_ = {};
  if (gameObject().activeInHierarchy()) routine_ = StartRoutine(Run());
}

void RotationWithCurve::StopAnimation() {
  StopRoutine(routine_);
  routine_ = {};
  Turned().SetLocalScale({1, 1, 1});
  // glm::quat takes w first, so this is the identity rotation.
  Turned().SetRotation(glm::quat(1, 0, 0, 0));
}

engine::Routine RotationWithCurve::Run() {
  for (;;) {
    const glm::vec3 from = Turned().eulerAngles();
    // If z starts at 30, the turn runs to 210, and a curve value of 0.5 stands at 120.
    const glm::vec3 to = from + glm::vec3(0, 0, 180);
    float p = 0;
    while (p < 1) {
      p += time > 0 ? engine::Time::deltaTime() / time : 1.0f;
      Turned().SetEulerAngles(from + (to - from) * hourglassAnimationCurve.Evaluate(p));
      co_await engine::NextFrame{};
    }
    // The pause comes before the loop test, so a single run also counts as running until the
    // interval is over.
    if (interval > 0) co_await engine::Seconds{interval};
    if (!isLooping) {
      routine_ = {};
      co_return;
    }
    Turned().SetLocalEulerAngles({0, 0, 0});  // the next half turn starts from rest again
  }
}

}  // namespace game
