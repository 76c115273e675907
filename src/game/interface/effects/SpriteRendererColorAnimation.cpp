// Sprite colour sequence.
#include "game/interface/effects/SpriteRendererColorAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

// Builds a tween sequence that takes a sprite from startColor to endColor and, with isLoop, back
// again.
void SpriteRendererColorAnimation::OnEnable() {
  if (playOnEnable) OnPlayColorAnimation();
}

void SpriteRendererColorAnimation::OnDisable() { engine::Tweens::Kill(&transform(), false); }

void SpriteRendererColorAnimation::OnPlayColorAnimation() {
  engine::SpriteRenderer* r = targetSpriteRenderer.Get();
  if (!r) return;
  r->SetColor(startColor);
  engine::SequenceHandle sequence = engine::Tweens::Sequence();
  // OnDisable kills by this same target, so the sequence has to carry it to be found there.
  sequence.SetTarget(&transform());
  sequence.Append(engine::SpriteTweens::ColorTo(*r, endColor, animationTime));
  if (isLoop) {
    sequence.Append(engine::SpriteTweens::ColorTo(*r, startColor, animationTime));
    // A count of -1 repeats without end; with animationTime 1, a full cycle lasts 2 seconds.
    sequence.SetLoops(-1, engine::LoopType::Restart);
  }
}

}  // namespace game
