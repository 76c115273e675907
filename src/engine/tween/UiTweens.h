// Colour and fade tweens of interface graphics and canvas groups.
#pragma once

#include "engine/core/Color.h"
#include "engine/tween/TweenHandle.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
}  // namespace engine::ui

namespace engine {

/// Value tweens (Tweens::To) with the component as target: killing by the component (or its
/// destruction) ends them. Images and texts are Graphics. Like every tween, they land exactly
/// on the end value.
class UiTweens {
 public:
  /// The graphic's colour (alpha included) to `end`.
  static TweenHandle ToColor(ui::Graphic& graphic, Color end, float duration);
  /// The graphic's colour alpha to `endAlpha`; red, green and blue stay free for other tweens.
  static TweenHandle Fade(ui::Graphic& graphic, float endAlpha, float duration);
  /// The group's alpha to `endAlpha` (0..1).
  static TweenHandle Fade(ui::CanvasGroup& group, float endAlpha, float duration);
};

}  // namespace engine
