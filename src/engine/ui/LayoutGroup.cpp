// Layout group basics.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Gathers the children that take part in a layout, stores the group's own sizes per axis and turns
// padding and alignment into start offsets. Changing a setting only queues a rebuild; the child
// list and sizes are refreshed when the layout pass calls back.
RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

void LayoutGroup::SetDirty() {
  if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutGroup::SetPadding(RectOffset padding) {
  padding_ = padding;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  childAlignment_ = alignment;
  SetDirty();
}

void LayoutGroup::OnEnable() { SetDirty(); }
void LayoutGroup::OnDisable() {
  // The parent's layout may have counted this group's size.
  if (auto* p = dynamic_cast<RectTransform*>(transform().parent())) LayoutRebuilder::MarkLayoutForRebuild(*p);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // The list holds plain pointers, so it is rebuilt at the start of each pass. The width inputs
  // are calculated first, and the later steps of that pass reuse this list.
  children_.clear();
  Transform& t = transform();
  for (std::size_t i = 0; i < t.childCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(&t.GetChild(i));
    if (!child || !child->gameObject().activeInHierarchy() || LayoutUtility::IgnoresLayout(*child)) continue;
    children_.push_back(child);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  total_[axis] = glm::vec3(min, preferred, flexible);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // The alignment value counts row by row, three to a row: 5 gives 5 % 3 = 2, so 1 across, and 5 /
  // 3 = 1, so 0.5 down.
  const int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  RectTransform* rt = rectTransform();
  const float available = rt ? rt->rect().size()[axis] : 0.0f;
  // With 200 available, padding 10 on both sides and content of 100, the surplus is 80, so centred
  // content starts at 10 + 40 = 50. Content that is too large makes the surplus negative and,
  // unless aligned to the start, moves before the padding.
  const float surplus = available - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child.rect().size()[axis]);
}

}  // namespace engine::ui
