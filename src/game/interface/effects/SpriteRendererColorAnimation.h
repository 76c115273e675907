// A colour sequence on a sprite renderer: to one colour, and back again for ever when looping.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

/// The sequence is tied to this component's transform; disabling kills it where it is (the
/// colour is not restored). Scaled game time.
class SpriteRendererColorAnimation : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> targetSpriteRenderer;
  engine::Color startColor = engine::Color::White();
  engine::Color endColor = engine::Color::White();
  /// Seconds of each half.
  float animationTime = 1.0f;
  bool isLoop = false;
  bool playOnEnable = false;

  /// Sets startColor, then tweens to endColor (and back, repeated, with isLoop).
  void OnPlayColorAnimation();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
