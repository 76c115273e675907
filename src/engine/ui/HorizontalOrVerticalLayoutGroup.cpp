// Row and column layout.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Measures and places the children of a row or column, one axis at a time, with axis 0 for width
// and 1 for height. CalcAlongAxis sums child sizes along the run, or takes the largest across it,
// and stores the totals. SetChildrenAlongAxis reads those totals back to share out the real size
// along the run, so measuring must come first. Both take child sizes from GetChildSizes and
// therefore agree on what each child asks for.
void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
  spacing_ = spacing;
  SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) {
  forceExpand_[0] = on;
  SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) {
  forceExpand_[1] = on;
  SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) {
  control_[0] = on;
  SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) {
  control_[1] = on;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
  // An uncontrolled child reports its current size as both minimum and preferred, so its slot
  // cannot shrink below that. Force expand can still widen the slot around it.
  if (!control_[axis]) {
    min = preferred = child.rect().size()[axis];
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
  const float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when measuring across the run: a column (vertical_ true) on axis 0, or a row on axis 1.
  const bool alongOtherAxis = vertical_ != (axis == 1);
  const auto& children = rectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop added a spacing after every child, but n children have n - 1 gaps; an empty group
  // added none.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // A child may prefer less than its minimum; the total preferred size must not fall below the
  // total minimum.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const float size = rt->rect().size()[axis];
  const bool alongOtherAxis = vertical_ != (axis == 1);
  const float alignment = GetAlignmentOnAxis(axis);
  const auto& children = rectChildren();
  if (alongOtherAxis) {
    const float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, min, preferred, flexible);
      // Across the run a child fills the inner size, but not below its minimum, nor above its
      // preferred size unless it is flexible. With inner size 200, minimum 50 and preferred 120 it
      // gets 120, or 200 if flexible.
      const float required = std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
      const float start = GetStartOffset(axis, required);
      if (control_[axis]) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        // The child keeps its size and alignment splits the slot's leftover: a 60 wide child in a
        // slot of 100 at alignment 0.5 moves by 20.
        const float offsetInCell = (required - child->rect().size()[axis]) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding().left : padding().top;
  float flexibleMultiplier = 0;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // With nothing flexible to absorb the surplus, the whole run shifts by alignment instead.
    if (GetTotalFlexibleSize(axis) == 0) {
      pos = GetStartOffset(axis,
                           GetTotalPreferredSize(axis) - (axis == 0 ? padding().horizontal() : padding().vertical()));
    } else {
      // Surplus per unit of flexible size: 400 available, 300 preferred and a flexible total of 2
      // give 50.
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0;
  // Equal totals would divide by zero. Otherwise children move from minimum to preferred together:
  // totals 100 and 300 in a size of 200 give 0.5. Below the total minimum it clamps to 0, so the
  // run overflows.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = math::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp;
    childSize += flexible * flexibleMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const float offsetInCell = (childSize - child->rect().size()[axis]) * alignment;
      SetChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    // Advances by the slot, not the child's own size, so uncontrolled children keep their share of
    // the space.
    pos += childSize + spacing_;
  }
}

}  // namespace engine::ui
