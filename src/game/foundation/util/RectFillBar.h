// Progress bar that fills by resizing a rectangle along one axis, with a visible minimum.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Visible rule: a logical fill v shows as 0 when v ≤ 0.001, else as max(v, minFillValue).
/// Logical fills are kept in 0..1; an animated fill clamps its target first, so the bar never
/// draws past its full length. Animated fills run on scaled game time.
class RectFillBar : public engine::Component {
 public:
  using Setter = std::function<void(float)>;

  /// The bar's rectangle (set in the scene).
  engine::Handle<engine::ui::RectTransform> rectTransform;
  /// Axis along which the bar fills. Default horizontal.
  engine::ui::RectTransform::Axis axis = engine::ui::RectTransform::Axis::Horizontal;
  /// Full length of the bar along each axis, canvas units.
  float width = 0;
  float height = 0;
  /// Smallest visible fill, 0..1. Default 0.
  float minFillValue = 0;
  /// The logical fill, 0..1.
  float FillAmount = 0;

  /// Immediate: FillAmount = clamp(fillAmount, 0, 1) and the bar shows its visible value.
  void Fill(float fillAmount);
  /// Animated over `animationTime` seconds when above 0 and the value changes, else immediate.
  /// A fill already running is replaced when `killCurrentTween`, else this request is dropped.
  /// `setterX`, when set, receives every intermediate logical value (and the final one).
  void Fill(float fillAmount, float animationTime, bool killCurrentTween, Setter setterX = {});
  /// The visible value of FillAmount.
  float GetFillAmountToMultiply() const { return GetFillAmount(FillAmount); }
  /// The visible value of `targetfill`.
  float GetFillAmount(float targetfill) const;
  /// Sets the bar's length to full length × `size` without touching FillAmount.
  void SetFillImage(float size);
  /// `width` = the rectangle's current width.
  void SetWith();
  /// Whether an animated fill is running.
  bool IsFilling() const { return tweenAnim_.IsActive(); }

 protected:
  void OnDestroy() override;

 private:
  float FullLength() const;

  engine::TweenHandle tweenAnim_;
};

}  // namespace game
