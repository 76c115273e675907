// Fill bar with immediate and animated fills.
#include "game/foundation/util/RectFillBar.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace game {

float RectFillBar::GetFillAmount(float targetfill) const {
  if (targetfill <= 0.001f) return 0;
  return std::max(targetfill, minFillValue);
}

float RectFillBar::FullLength() const { return axis == engine::ui::RectTransform::Axis::Horizontal ? width : height; }

void RectFillBar::SetFillImage(float size) {
  if (auto* rt = rectTransform.Get()) rt->SetSizeWithCurrentAnchors(axis, FullLength() * size);
}

void RectFillBar::SetWith() {
  if (auto* rt = rectTransform.Get()) width = rt->rect().width;
}

void RectFillBar::Fill(float fillAmount) {
  FillAmount = std::clamp(fillAmount, 0.0f, 1.0f);
  SetFillImage(GetFillAmountToMultiply());
}

void RectFillBar::Fill(float fillAmount, float animationTime, bool killCurrentTween, Setter setterX) {
  // Clamped before anything is derived from it: an end beyond 1 would stretch the bar past full.
  fillAmount = std::clamp(fillAmount, 0.0f, 1.0f);

  if (!tweenAnim_.IsActive()) tweenAnim_ = {};
  // Also before an immediate fill: a reset that may replace the running fill must stick, not be
  // overwritten by the old fill's remaining steps.
  if (tweenAnim_.IsActive() && tweenAnim_.IsPlaying() && killCurrentTween) {
    tweenAnim_.Kill();
    tweenAnim_ = {};
  }

  if (animationTime <= 0 || fillAmount == FillAmount) {
    Fill(fillAmount);
    if (setterX) setterX(fillAmount);
    return;
  }
  if (tweenAnim_.IsActive()) return;  // the running fill continues to its own end

  const float start = FillAmount;
  const float end = fillAmount;
  const float startVisible = GetFillAmount(start);
  const float endVisible = GetFillAmount(end);
  engine::Handle<RectFillBar> self(this);
  tweenAnim_ = engine::Tweens::To<float>([self] { return self ? self->FillAmount : 0.0f; },
                                         [self, start, end, startVisible, endVisible, setterX](float x) {
                                           RectFillBar* bar = self.Get();
                                           if (!bar) return;
                                           bar->FillAmount = std::clamp(x, 0.0f, 1.0f);
                                           const float t = std::clamp((x - start) / (end - start), 0.0f, 1.0f);
                                           bar->SetFillImage(startVisible + (endVisible - startVisible) * t);
                                           if (setterX) setterX(x);
                                         },
                                         end, animationTime)
                   .SetTarget(this);
}

void RectFillBar::OnDestroy() {
  if (tweenAnim_.IsActive()) tweenAnim_.Kill();
}

}  // namespace game
