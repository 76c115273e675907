// World text alpha fade.
#include "game/interface/effects/TextMeshColorAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace game {

// Fades a text by writing the gradient's alpha over a fixed hue held in tempColor2. Awake records
// the text's colour before any run can change it, and a looping run ends by starting a fresh
// routine.
void TextMeshColorAnimation::Awake() {
  if (auto* text = textMesh.Get()) startColor = text->color();
  // A run started here comes before Start; it keeps the same hue Start would give it.
  tempColor = tempColor2 = startColor;
  if (playOnAwake) StartAnimation();
}

void TextMeshColorAnimation::Start() { tempColor = tempColor2 = startColor; }

void TextMeshColorAnimation::OnEnable() {
  if (!playOnEnable) return;
  // Read before the run starts, since the run changes the alpha and OnDisable puts this colour
  // back.
  if (auto* text = textMesh.Get()) startColor = text->color();
  StartAnimation();
}

void TextMeshColorAnimation::OnDisable() {
  if (!playOnEnable) return;
  if (auto* text = textMesh.Get()) text->SetColor(startColor);
}

void TextMeshColorAnimation::StartAnimation() {
  if (gameObject().activeInHierarchy()) StartRoutine(ColorRoutine());
}

engine::Routine TextMeshColorAnimation::ColorRoutine() {
  float p = 0;
  for (;;) {
    engine::ui::Text* text = textMesh.Get();
    if (!text) co_return;
    if (p >= 1) {
      tempColor = text->color();
      if (loop) StartRoutine(ColorRoutine());
      co_return;
    }
    // With time 2, a frame of 0.5 s adds 0.25; a time of 0 or less finishes in one step.
    p += time > 0 ? engine::Time::deltaTime() / time : 1.0f;
    const engine::Color c = endColor.Evaluate(p);
    text->SetColor(tempColor2.WithAlpha(c.a));
    co_await engine::NextFrame{};
  }
}

}  // namespace game
