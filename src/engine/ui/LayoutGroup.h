// Base of layout groups: padding, child alignment, the children taking part, and placement helpers.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ILayout.h"
#include "engine/ui/TextGenerator.h"

namespace engine::ui {

class RectTransform;

/// Inner margins in canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

/// Arranges the active RectTransform children of its object (those whose elements do not
/// ignore layout), anchoring each to its top-left. Reports its own min, preferred and flexible
/// sizes from the children's so that groups nest and fitters can size it.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(RectOffset padding);
  /// Where children sit when they do not fill the group. Default UpperLeft.
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment);

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return total_[0].x; }
  float preferredWidth() const override { return total_[0].y; }
  float flexibleWidth() const override { return total_[0].z; }
  float minHeight() const override { return total_[1].x; }
  float preferredHeight() const override { return total_[1].y; }
  float flexibleHeight() const override { return total_[1].z; }

  /// Queues this group's layout.
  void SetDirty();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  RectTransform* rectTransform() const;
  /// Children taking part, refreshed by CalculateLayoutInputHorizontal.
  const std::vector<RectTransform*>& rectChildren() const { return children_; }
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  float GetTotalMinSize(int axis) const { return total_[axis].x; }
  float GetTotalPreferredSize(int axis) const { return total_[axis].y; }
  float GetTotalFlexibleSize(int axis) const { return total_[axis].z; }
  /// Left or top inset at which content of `requiredSpace` starts, by childAlignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  /// 0, 0.5 or 1 along the axis (0 = left / top).
  float GetAlignmentOnAxis(int axis) const;
  /// Places a child `pos` from the left (axis 0) or top (axis 1) edge, with `size` or keeping its own.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

 private:
  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> children_;  // valid during one layout pass
  glm::vec3 total_[2]{};                  // min, preferred, flexible per axis
};

}  // namespace engine::ui
