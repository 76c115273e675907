// Sprite colour tween.
#include "game/interface/effects/ColorAnimation.h"

#include "engine/tween/SpriteTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

// Tweens a sprite's colour and restores the recorded one on stop. The renderer must be set before
// the colour is recorded or a tween starts, since a null one makes those steps do nothing.
void ColorAnimation::SetCloudRender() {
  if (!spriteRenderer.IsAlive()) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void ColorAnimation::Awake() {
  if (auto* r = spriteRenderer.Get()) startColor = r->color();
  if (playOnAwake) StartAnimation();
}

void ColorAnimation::OnEnable() {
  if (!playOnEnable) return;
  // Recording again here makes a colour set while disabled the one that the next stop restores.
  if (auto* r = spriteRenderer.Get()) startColor = r->color();
  StartAnimation();
}

void ColorAnimation::OnDisable() {
  if (playOnEnable) StopAnimation();
}

void ColorAnimation::OnDestroy() { StopAnimation(); }

void ColorAnimation::StartAnimation() {
  engine::SpriteRenderer* r = spriteRenderer.Get();
  if (!r) return;
  animationTween = engine::SpriteTweens::ColorTo(*r, endColor, time);
  if (curve.Length() > 0) animationTween.SetEase(curve);
  else animationTween.SetEase(engine::Ease::Linear);
  if (loop) animationTween.SetLoops(-1, engine::LoopType::Restart);
}

void ColorAnimation::StopAnimation() {
  engine::SpriteRenderer* r = spriteRenderer.Get();
  if (!r) return;
  // The kill comes before the restore, so no running tween can overwrite the restored colour.
  engine::Tweens::Kill(r, false);
  r->SetColor(startColor);
}

}  // namespace game
