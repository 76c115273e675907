// Overrides the layout sizes of an object, or takes it out of its parent's layout.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayout.h"

namespace engine::ui {

/// Sizes are canvas units; -1 (the default) leaves the value to other elements. Priority 1
/// beats images, texts and groups (0).
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore);
  float minWidth() const override { return values_[0]; }
  void SetMinWidth(float v) { Set(0, v); }
  float minHeight() const override { return values_[1]; }
  void SetMinHeight(float v) { Set(1, v); }
  float preferredWidth() const override { return values_[2]; }
  void SetPreferredWidth(float v) { Set(2, v); }
  float preferredHeight() const override { return values_[3]; }
  void SetPreferredHeight(float v) { Set(3, v); }
  float flexibleWidth() const override { return values_[4]; }
  void SetFlexibleWidth(float v) { Set(4, v); }
  float flexibleHeight() const override { return values_[5]; }
  void SetFlexibleHeight(float v) { Set(5, v); }
  int layoutPriority() const override { return priority_; }
  void SetLayoutPriority(int priority);

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 private:
  void Set(int index, float value);
  void SetDirty();

  float values_[6] = {-1, -1, -1, -1, -1, -1};
  int priority_ = 1;
  bool ignoreLayout_ = false;
};

}  // namespace engine::ui
