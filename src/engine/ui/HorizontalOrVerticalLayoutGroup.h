// Shared logic of the row and column layout groups.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

/// Children in a row (horizontal) or column (vertical), `spacing` apart. Along each axis a child
/// takes, when the group controls that size, between its min and preferred size as space
/// allows plus a share of the rest by flexible size (force expand counts every child as
/// flexible 1); otherwise it keeps its own size. Free space places the run by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  /// Canvas units between children. Default 0.
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  /// Give children spare space along the axis (as if flexible). Defaults true.
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool on);
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool on);
  /// Set the children's sizes (else only their positions). Defaults false.
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool on);
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool on);

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void CalcAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);

 private:
  void GetChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {false, false};
  bool vertical_;
};

}  // namespace engine::ui
