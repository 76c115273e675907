// Interface colour and fade tweens.
#include "engine/tween/UiTweens.h"

#include "engine/core/Handle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Animates all four channels together, so it competes with a Fade running on the same graphic.
TweenHandle UiTweens::ToColor(ui::Graphic& graphic, Color end, float duration) {
  // The handle keeps the functions harmless if the graphic is destroyed before its tween ends.
  Handle<ui::Graphic> h(graphic);
  // To sets no target by itself, so it is chained on at the end; without it, Kill on the graphic
  // would miss this tween.
  return Tweens::To<Color>(
             [h] {
               ui::Graphic* g = h.Get();
               return g ? g->color() : Color{};
             },
             [h](Color c) {
               if (ui::Graphic* g = h.Get()) g->SetColor(c);
             },
             end, duration)
      .SetTarget(&graphic);
}

TweenHandle UiTweens::Fade(ui::Graphic& graphic, float endAlpha, float duration) {
  Handle<ui::Graphic> h(graphic);
  return Tweens::To<float>(
             [h] {
               ui::Graphic* g = h.Get();
               return g ? g->color().a : 0.0f;
             },
             [h](float a) {
               // Takes the current colour at each write and swaps only the alpha, so colour
               // changes made during the fade are kept.
               if (ui::Graphic* g = h.Get()) g->SetColor(g->color().WithAlpha(a));
             },
             endAlpha, duration)
      .SetTarget(&graphic);
}

// Writes the group's own alpha and leaves the colours of its graphics untouched.
TweenHandle UiTweens::Fade(ui::CanvasGroup& group, float endAlpha, float duration) {
  Handle<ui::CanvasGroup> h(group);
  return Tweens::To<float>(
             [h] {
               ui::CanvasGroup* g = h.Get();
               return g ? g->alpha() : 0.0f;
             },
             [h](float a) {
               if (ui::CanvasGroup* g = h.Get()) g->SetAlpha(a);
             },
             endAlpha, duration)
      .SetTarget(&group);
}

}  // namespace engine
