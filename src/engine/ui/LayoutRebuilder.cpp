// Layout queue and passes.
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/ILayout.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Keeps a queue of layout roots and runs the passes over them. Marking climbs to the topmost group
// that the change can affect and queues it once; the update then drains the queue in rounds,
// parents before children. Roots being rebuilt are recorded too, so that marks raised by the pass
// itself can be told apart from new work. Handles are used because a queued object may be
// destroyed before its turn.
struct RebuildState {
  std::vector<Handle<RectTransform>> pending;
  std::vector<Handle<RectTransform>> rebuilding;  // roots of the passes under way
};

RebuildState& S() {
  static RebuildState* state = new RebuildState();  // lives for the whole process
  return *state;
}

template <class I>
bool HasEnabled(const RectTransform& rect) {
  for (const auto& c : rect.gameObject().components())
    if (c->isActiveAndEnabled() && dynamic_cast<const I*>(c.get())) return true;
  return false;
}

RectTransform* ParentRect(const RectTransform& rect) { return dynamic_cast<RectTransform*>(rect.parent()); }

int Depth(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

// Children go before the object's own components, since a group derives its sizes from sizes its
// children have already worked out.
void Calculate(RectTransform& rect, bool horizontal) {
  for (std::size_t i = 0; i < rect.childCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i));
    if (child && child->gameObject().activeInHierarchy()) Calculate(*child, horizontal);
  }
  for (const auto& c : rect.gameObject().components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* e = dynamic_cast<ILayoutElement*>(c.get())) {
      if (horizontal) {
        e->CalculateLayoutInputHorizontal();
      } else {
        e->CalculateLayoutInputVertical();
      }
    }
  }
}

void Control(RectTransform& rect, bool horizontal) {
  // Self controllers (fitters) size the object before its groups arrange the children.
  for (int selfPass = 1; selfPass >= 0; --selfPass) {
    for (const auto& c : rect.gameObject().components()) {
      if (!c->isActiveAndEnabled()) continue;
      auto* controller = dynamic_cast<ILayoutController*>(c.get());
      if (!controller || controller->controlsSelf() != (selfPass == 1)) continue;
      if (horizontal) {
        controller->SetLayoutHorizontal();
      } else {
        controller->SetLayoutVertical();
      }
    }
  }
  // Children come last: their rectangles must have been set by this object before they arrange
  // their own content.
  for (std::size_t i = 0; i < rect.childCount(); ++i) {
    auto* child = dynamic_cast<RectTransform*>(&rect.GetChild(i));
    if (child && child->gameObject().activeInHierarchy()) Control(*child, horizontal);
  }
}

void Rebuild(RectTransform& root) {
  RebuildState& s = S();
  // Setting sizes during the pass can mark layouts again; this entry lets those marks be
  // recognised and dropped.
  s.rebuilding.emplace_back(&root);
  root.EnsurePlaced();
  Calculate(root, true);
  Control(root, true);
  // Heights are calculated only after widths are applied, so an element whose height depends on
  // its width reads the final one.
  Calculate(root, false);
  Control(root, false);
  s.rebuilding.pop_back();
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  if (!rect.gameObject().activeInHierarchy() || rect.IsDestroyPending()) return;
  RectTransform* root = &rect;
  // The climb stops at the first parent without an enabled group, so a group further up beyond
  // that gap is not rebuilt.
  for (RectTransform* p = ParentRect(rect); p && HasEnabled<ILayoutGroup>(*p); p = ParentRect(*p)) root = p;
  if (root == &rect && !HasEnabled<ILayoutController>(rect)) return;
  RebuildState& s = S();
  for (const auto& h : s.rebuilding)
    if (RectTransform* r = h.Get(); r && root->IsChildOf(*r)) return;
  for (const auto& h : s.pending)
    if (h.Get() == root) return;
  s.pending.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) { Rebuild(layoutRoot); }

void LayoutRebuilder::RebuildDirty() {
  RebuildState& s = S();
  for (int pass = 0; pass < kMaxPasses && !s.pending.empty(); ++pass) {
    // The queue is moved out before any rebuild, so marks made meanwhile collect for the next
    // round instead of changing the list being walked.
    std::vector<Handle<RectTransform>> roots;
    for (const auto& h : s.pending)
      if (RectTransform* r = h.Get(); r && r->gameObject().activeInHierarchy()) roots.push_back(h);
    s.pending.clear();
    // Shallow roots first, so that a parent's pass can cover a queued descendant. Equal depths
    // keep the order in which they were queued.
    std::stable_sort(roots.begin(), roots.end(), [](const Handle<RectTransform>& a, const Handle<RectTransform>& b) {
      return Depth(*a.Get()) < Depth(*b.Get());
    });
    std::vector<Handle<RectTransform>> done;
    for (const auto& h : roots) {
      RectTransform* r = h.Get();
      // An earlier rebuild in this round may have destroyed this root, so the handle is read
      // again.
      if (!r) continue;
      bool covered = false;
      for (const auto& d : done)
        if (RectTransform* dr = d.Get(); dr && r->IsChildOf(*dr)) covered = true;
      if (covered) continue;
      Rebuild(*r);
      done.push_back(h);
    }
  }
  // Whatever is left stays queued, which bounds the work of one update when layouts keep
  // triggering each other.
  if (!s.pending.empty()) {
    Log::Warning("LayoutRebuilder: layouts kept changing each other after " + std::to_string(kMaxPasses) +
                 " passes; the rest waits for the next frame");
  }
}

bool LayoutRebuilder::HasPending() { return !S().pending.empty(); }

void LayoutRebuilder::Reset() {
  S().pending.clear();
  S().rebuilding.clear();
}

}  // namespace engine::ui
