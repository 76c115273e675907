// Layout overrides.
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Setters and the enable and disable hooks all end here. The parent is marked separately because
// marking an inactive object does nothing, yet the parent's layout must still close the gap it
// leaves.
void LayoutElement::SetDirty() {
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
  if (auto* p = dynamic_cast<RectTransform*>(transform().parent())) LayoutRebuilder::MarkLayoutForRebuild(*p);
}

void LayoutElement::Set(int index, float value) {
  values_[index] = value;
  SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  ignoreLayout_ = ignore;
  SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
  priority_ = priority;
  SetDirty();
}

}  // namespace engine::ui
