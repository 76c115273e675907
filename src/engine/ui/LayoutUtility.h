// Reading layout sizes of an object from its layout elements.
#pragma once

#include <functional>

#include "engine/ui/ILayout.h"

namespace engine::ui {

class RectTransform;

/// Sizes in canvas units; `axis` 0 is horizontal, 1 vertical. Only enabled components count.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  /// At least the minimum size.
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
  /// The value of the highest-priority element with an opinion (largest on a tie), else `fallback`.
  static float GetLayoutProperty(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& get,
                                 float fallback);
  /// Whether an element of the object asks to be left out of its parent's layout.
  static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace engine::ui
