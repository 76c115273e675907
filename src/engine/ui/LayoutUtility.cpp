// Layout size queries.
#include "engine/ui/LayoutUtility.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Picks one size out of the enabled layout elements on an object; the min, preferred and flexible
// queries differ only in the getter they pass in and share the fallback of 0. Nothing is cached,
// so each query walks the components again.
float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& get, float fallback) {
  float value = fallback;
  int bestPriority = INT_MIN;
  for (const auto& c : rect.gameObject().components()) {
    if (!c->isActiveAndEnabled()) continue;
    const auto* element = dynamic_cast<const ILayoutElement*>(c.get());
    if (!element) continue;
    const float v = get(*element);
    // A negative value is no opinion and must not claim the priority: an element of priority 1
    // returning -1 leaves a priority 0 element's 40 in place.
    if (v < 0) continue;
    const int priority = element->layoutPriority();
    if (priority > bestPriority) {
      value = v;
      bestPriority = priority;
    } else if (priority == bestPriority && v > value) {
      value = v;
    }
  }
  return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return GetLayoutProperty(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred = GetLayoutProperty(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0.0f);
  // The two sizes may come from different elements, so a minimum of 50 lifts a preferred 30 to 50.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return GetLayoutProperty(
      rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); }, 0.0f);
}

// One enabled component asking for it is enough; priorities play no part.
bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (const auto& c : rect.gameObject().components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(c.get()); ignorer && ignorer->ignoreLayout())
      return true;
  }
  return false;
}

}  // namespace engine::ui
