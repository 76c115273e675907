// Drop refill, collection and its emptying animation.
#include "game/minigames/waterroot/Water.h"

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

#include "game/minigames/waterroot/LevelManager.h"

namespace game {

// Refills a drop for a run and empties it once it has been touched. The material's wave height is
// both the value the tween reads and the one it writes, with the sprite's opacity following it.
// Any running tween must be killed before a refill or a new animation, or two writers would
// compete for the level.
void Water::Init() {
  if (!collectionCollider) collectionCollider = GetComponent<engine::Collider2D>();
  // A drop collected shortly before the refill would otherwise finish emptying and vanish again.
  emptyTween_.Kill();
  if (auto* sprite = waterSprite.Get()) {
    sprite->SetEnabled(true);
    SetWaveHeight(1.0f);
  }
  if (auto* collider = collectionCollider.Get()) collider->SetEnabled(true);
  LevelManager* level = LevelManager::Instance();
  // Without a level manager the drop is worth 0 but can still be collected.
  count = level ? level->GetWaterDropCount(waterLayer) : 0;
}

int Water::OnCollect() {
  // The collider goes off before the animation, so a drop that is still visibly emptying cannot be
  // touched again.
  if (auto* collider = collectionCollider.Get()) collider->SetEnabled(false);
  PlayEmptyAnimation();
  return count;
}

void Water::PlayEmptyAnimation() {
  emptyTween_.Kill();
  // The callbacks hold a handle and test it on each call, because the tween calls back later, when
  // the component may be gone.
  engine::Handle<Water> self(this);
  emptyTween_ = engine::Tweens::To<float>([self] { return self ? self->WaveHeight() : 0.0f; },
                                          [self](float v) {
                                            if (auto* water = self.Get()) water->SetWaveHeight(v);
                                          },
                                          0.0f, kEmptyAnimationSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(this)
                    .OnComplete([self] {
                      if (auto* water = self.Get())
                        if (auto* sprite = water->waterSprite.Get()) sprite->SetEnabled(false);
                    });
}

float Water::WaveHeight() const {
  auto* sprite = waterSprite.Get();
  auto material = sprite ? sprite->sharedMaterial() : nullptr;
  return material ? material->GetFloat(waterHeightVariableName) : 0.0f;
}

void Water::SetWaveHeight(float value) {
  auto* sprite = waterSprite.Get();
  if (!sprite) return;
  if (auto material = sprite->material()) material->SetFloat(waterHeightVariableName, value);
  // The sprite pass has no water-level shader; the drop's opacity stands in for its level.
  engine::Color tint = sprite->color();
  // A level of 0.25 therefore also gives an alpha of 0.25.
  tint.a = value;
  sprite->SetColor(tint);
}

void Water::OnDestroy() { emptyTween_.Kill(); }

}  // namespace game
