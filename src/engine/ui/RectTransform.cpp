// Anchored rectangles: placement from the parent's rectangle and size propagation.
#include "engine/ui/RectTransform.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

// Turns anchors, pivot, anchored position and size delta into a local position, and works back
// from the local position when the object is moved directly. The setters store their values and
// end in Place(), which writes the position and then calls CheckSize(); a changed size places the
// child rectangles in turn and requests a layout rebuild. OnTransformChanged() runs the opposite
// way, with applying_ keeping the two from feeding each other. EnsurePlaced() catches up
// rectangles that were never placed or whose parent has changed since.
RectTransform* RectTransform::ParentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::ParentRect() const {
  RectTransform* p = ParentRectTransform();
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  const Rect pr = ParentRect();
  // With a parent 800 wide, anchors 0 to 1 and a size delta of -20, the width is 780; a pivot of
  // 0.5 then gives x from -390 to 390.
  const glm::vec2 size = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

glm::vec2 RectTransform::AnchorReference(const Rect& pr) const {
  // The pivot also picks the point between the two anchors: anchors 0.25 to 0.75 with pivot 0
  // refer to 0.25 of the parent.
  return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Place() {
  const glm::vec2 xy = AnchorReference(ParentRect()) + anchoredPosition_;
  const glm::vec3 lp = localPosition();
  placed_ = true;
  lastParent_ = parent() ? parent()->id() : ObjectId{};
  if (lp.x != xy.x || lp.y != xy.y) {
    // While this is set OnTransformChanged() returns at once, so our own write does not recompute
    // anchoredPosition_.
    applying_ = true;
    SetLocalPosition(glm::vec3(xy, lp.z));
    applying_ = false;
  }
  CheckSize();
}

void RectTransform::CheckSize() {
  const glm::vec2 size = rect().size();
  // Stops the recursion through Place() at the first rectangle whose size did not change.
  if (size == lastSize_) return;
  lastSize_ = size;
  // Children anchored to this rectangle move (and may resize) with it.
  for (std::size_t i = 0; i < childCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(&GetChild(i))) child->Place();
  LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::EnsurePlaced() {
  if (RectTransform* p = ParentRectTransform()) p->EnsurePlaced();
  const ObjectId parentId = parent() ? parent()->id() : ObjectId{};
  if (!placed_ || !(parentId == lastParent_)) Place();
}

void RectTransform::OnTransformChanged() {
  if (applying_) return;
  const ObjectId parentId = parent() ? parent()->id() : ObjectId{};
  if (!(parentId == lastParent_)) {
    if (auto* old = dynamic_cast<RectTransform*>(Object::Resolve(lastParent_)))
      LayoutRebuilder::MarkLayoutForRebuild(*old);
    lastParent_ = parentId;
    MarkParentLayout();
  }
  // Moved through the Transform (or re-parented): the anchored position follows the local one.
  anchoredPosition_ = glm::vec2(localPosition()) - AnchorReference(ParentRect());
  // The anchored position now matches the local one, so EnsurePlaced() has nothing to redo.
  placed_ = true;
  CheckSize();
}

void RectTransform::OnEnable() { MarkParentLayout(); }
void RectTransform::OnDisable() { MarkParentLayout(); }

void RectTransform::MarkParentLayout() const {
  if (RectTransform* p = ParentRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*p);
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
  anchorMin_ = anchor;
  Place();
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
  anchorMax_ = anchor;
  Place();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Place();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
  pivot_ = pivot;
  Place();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  anchoredPosition_ = position;
  Place();
}

void RectTransform::SetSizeDelta(glm::vec2 size) {
  sizeDelta_ = size;
  Place();
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMin();
  sizeDelta_ -= change;
  // Keeps offsetMax where it was. Width 100, pivot 0.5, position 0: moving offsetMin from -50 to
  // -30 gives width 80 and position 10, so the right offset is still 50.
  anchoredPosition_ += change * (glm::vec2(1) - pivot_);
  Place();
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 change = offset - offsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += change * pivot_;
  Place();
}

void RectTransform::FillParent() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
  Place();
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {glm::vec3(r.xMin(), r.yMin(), 0), glm::vec3(r.xMin(), r.yMax(), 0), glm::vec3(r.xMax(), r.yMax(), 0),
          glm::vec3(r.xMax(), r.yMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  const_cast<RectTransform*>(this)->EnsurePlaced();
  std::array<glm::vec3, 4> c = GetLocalCorners();
  for (glm::vec3& p : c) p = TransformPoint(p);
  return c;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  // With a parent 800 wide and anchors 0 to 0.5, a size of 300 needs a delta of -100.
  sizeDelta_[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  Place();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  anchorMin_[i] = anchorMax_[i] = fromEnd ? 1.0f : 0.0f;
  sizeDelta_[i] = size;
  // The pivot is placed so that the near edge lands at the inset: Right, inset 10, size 100 and
  // pivot 0.5 give -60, which puts the right edge at -10.
  anchoredPosition_[i] = fromEnd ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
  Place();
}

}  // namespace engine::ui
