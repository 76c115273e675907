// Sizes its own rectangle to its layout's min or preferred size.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayout.h"

namespace engine::ui {

/// Works with a layout group or a text/image on the same object (their preferred size).
class ContentSizeFitter : public Component, public ILayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  /// Defaults Unconstrained.
  FitMode horizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(FitMode mode);
  FitMode verticalFit() const { return fit_[1]; }
  void SetVerticalFit(FitMode mode);

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  bool controlsSelf() const override { return true; }

 protected:
  void OnEnable() override;

 private:
  void Fit(int axis);
  void SetDirty();

  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
