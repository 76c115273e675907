// A colour tween of a sprite renderer towards one colour, once or repeated.
#pragma once

#include "engine/assets/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenHandle.h"

#include "game/interface/effects/ItemAnimation.h"

namespace game {

/// Records the renderer's colour on creation (and again on enable with `playOnEnable`) and puts
/// it back when stopped. Scaled game time.
class ColorAnimation : public engine::Component, public ItemAnimation {
 public:
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  /// Seconds of one tween.
  float time = 1.0f;
  bool playOnAwake = false;
  bool playOnEnable = false;
  /// Repeat from the start for ever.
  bool loop = false;
  engine::Color endColor = engine::Color::White();
  /// The tween's ease; linear when it has no keys.
  engine::AnimationCurve curve;
  /// The colour put back on stop.
  engine::Color startColor = engine::Color::White();
  /// The running tween.
  engine::TweenHandle animationTween;

  /// Tweens the renderer to endColor over `time` seconds.
  void StartAnimation() override;
  /// Kills the renderer's tweens without completing them and restores startColor.
  void StopAnimation() override;
  /// Takes the object's own sprite renderer when none is set.
  void SetCloudRender();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace game
