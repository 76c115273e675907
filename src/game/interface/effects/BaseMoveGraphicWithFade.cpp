// Scaled-time move and graphic fade.
#include "game/interface/effects/BaseMoveGraphicWithFade.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace game {

// Play starts separate move and colour routines, each with its own progress, which advance once a
// frame until their run ends or the component is disabled.
void BaseMoveGraphicWithFade::OnEnable() {
  if (onEnable) Play();
}

void BaseMoveGraphicWithFade::OnDisable() { StopAllRoutines(); }

void BaseMoveGraphicWithFade::Play() {
  // Without this stop, a second Play would leave two routines writing the same position or colour.
  StopAllRoutines();
  if (isMove) StartRoutine(MoveRoutine());
  if (isFade) StartRoutine(ColorRoutine());
}

float BaseMoveGraphicWithFade::Step() const {
  // At timeToComplete 2, a 0.5 second frame adds 0.25, so four such steps finish a run.
  return timeToComplete > 0 ? engine::Time::deltaTime() / timeToComplete : 1.0f;
}

engine::Routine BaseMoveGraphicWithFade::MoveRoutine() {
  do {
    float p = 0;
    while (p < 1) {
      p += Step();
      engine::Transform* moving = myTransform.Get();
      engine::Transform* s = startPoint.Get();
      engine::Transform* e = endPoint.Get();
      if (moving && s && e) {
        const glm::vec3 a = s->position(), b = e->position();
        moving->SetPosition(a + (b - a) * std::clamp(moveCurve.Evaluate(p), 0.0f, 1.0f));
      }
      // Every pass reaches this wait at least once, so a looping run of zero length still yields
      // each frame.
      co_await engine::NextFrame{};
    }
  } while (isLoop);
}

engine::Routine BaseMoveGraphicWithFade::ColorRoutine() {
  do {
    float p = 0;
    while (p < 1) {
      p += Step();
      if (engine::ui::Graphic* g = ColouredGraphic()) g->SetColor(colorOverAnimation.Evaluate(p));
      co_await engine::NextFrame{};
    }
    // The last step can carry p past 1, so the end colour is set at exactly 1.
    if (engine::ui::Graphic* g = ColouredGraphic()) g->SetColor(colorOverAnimation.Evaluate(1));
    co_await engine::NextFrame{};
  } while (isLoop);
}

}  // namespace game
