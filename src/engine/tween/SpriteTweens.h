// Colour and fade tweens of sprite renderers, with the renderer as the tween's target.
#pragma once

#include "engine/core/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class SpriteRenderer;

/// Both tweens stop silently when the renderer is destroyed, and Tweens::Kill(&renderer) finds them.
class SpriteTweens {
 public:
  /// The renderer's colour (alpha included) to `end`.
  static TweenHandle ColorTo(SpriteRenderer& renderer, Color end, float duration);
  /// The renderer's alpha to `endAlpha`; red, green and blue stay free for other tweens.
  static TweenHandle FadeTo(SpriteRenderer& renderer, float endAlpha, float duration);
};

}  // namespace engine
