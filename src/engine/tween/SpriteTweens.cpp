// Sprite renderer tweens.
#include "engine/tween/SpriteTweens.h"

#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Builds colour and alpha tweens whose getter and setter reach the renderer through a handle,
// because the lambdas can outlive it. If it is gone, reads give a fallback value and writes are
// skipped. The renderer is also set as the tween's target.
TweenHandle SpriteTweens::ColorTo(SpriteRenderer& renderer, Color end, float duration) {
  Handle<SpriteRenderer> h(renderer);
  TweenHandle tween = Tweens::To<Color>(
      [h] {
        SpriteRenderer* r = h.Get();
        return r ? r->color() : Color::White();
      },
      [h](Color c) {
        if (SpriteRenderer* r = h.Get()) r->SetColor(c);
      },
      end, duration);
  tween.SetTarget(&renderer);
  return tween;
}

TweenHandle SpriteTweens::FadeTo(SpriteRenderer& renderer, float endAlpha, float duration) {
  Handle<SpriteRenderer> h(renderer);
  TweenHandle tween = Tweens::To<float>(
      [h] {
        SpriteRenderer* r = h.Get();
        return r ? r->color().a : 1.0f;
      },
      [h](float a) {
        // The current colour is read again at each write, so changes made to red, green and blue
        // meanwhile are kept.
        if (SpriteRenderer* r = h.Get()) r->SetColor(r->color().WithAlpha(a));
      },
      endAlpha, duration);
  tween.SetTarget(&renderer);
  return tween;
}

}  // namespace engine
