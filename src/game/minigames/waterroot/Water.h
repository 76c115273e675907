// One water drop of the level: full at every run start, emptied when the hose touches it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"

#include "game/minigames/waterroot/WaterLayer.h"

namespace game {

/// Sits on the drop's object with a 2D collider the hose touches. Its worth comes from the
/// band it belongs to (`LevelManager::GetWaterDropCount`), set again at every `Init`.
class Water : public engine::Component {
 public:
  /// The material float that draws the water level inside the drop (1 full, 0 empty).
  static constexpr const char* waterHeightVariableName = "_WaveHeight";
  /// Seconds the emptying animation takes.
  static constexpr float kEmptyAnimationSeconds = 1.2f;

  /// The drop's sprite; its own material instance carries "_WaveHeight".
  engine::Handle<engine::SpriteRenderer> waterSprite;
  /// Water the drop gives; set by `Init` from its band.
  int count = 0;
  /// The band the drop belongs to. Default None (worth 0).
  WaterLayer waterLayer = WaterLayer::None;
  /// What the hose touches; the drop's own 2D collider when not set.
  engine::Handle<engine::Collider2D> collectionCollider;

  /// Refills the drop: sprite shown, "_WaveHeight" 1, collider on, count from its band. A running
  /// emptying animation is cut off first, so a drop refilled soon after a pickup stays visible.
  void Init();
  /// Takes the drop: collider off, emptying animation started. Returns `count`.
  int OnCollect();
  /// Animates "_WaveHeight" to 0 over 1.2 s, then hides the sprite.
  void PlayEmptyAnimation();

  /// The drop's "_WaveHeight" now; 0 without a sprite.
  float WaveHeight() const;

 protected:
  void OnDestroy() override;

 private:
  void SetWaveHeight(float value);
  engine::TweenHandle emptyTween_;
};

}  // namespace game
