// Walks canvases in hierarchy order, carrying canvas groups and mask clips down.
#include "engine/ui/CanvasCollector.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {

// Flattens the tree under each root canvas into batches of graphics, sorts the batches, then
// numbers the graphics across all of them. The depth-first walk passes this state by value, so
// alpha, switches and clip changed on one object reach its descendants and not its siblings.
// Batches are referred to by index, because the vector can reallocate while the walk adds to it.
// Numbering has to come last, since it follows the sorted order.
struct WalkState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;
};

// Gathers sibling indices upwards and reverses them, so a lexicographic compare gives hierarchy
// order: a parent at {0, 2} comes before its child at {0, 2, 1}.
std::vector<int> HierarchyPath(const Transform& t) {
  std::vector<int> path;
  for (const Transform* p = &t; p; p = p->parent()) path.push_back(p->GetSiblingIndex());
  std::reverse(path.begin(), path.end());
  return path;
}

template <class T>
T* EnabledComponent(const GameObject& go) {
  // The remembered first component answers nearly every case; a scan only when it is disabled.
  T* first = go.GetComponent<T>();
  if (!first || first->isActiveAndEnabled()) return first;
  for (const auto& component : go.components())
    if (auto* c = dynamic_cast<T*>(component.get()); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

class Walker {
 public:
  explicit Walker(std::vector<CanvasBatch>& batches) : batches_(batches) {}

  void Root(Canvas& canvas) {
    CanvasBatch batch = MakeBatch(canvas, canvas);
    // Returning before the push leaves out the whole subtree, nested canvases with their own
    // sorting included.
    if (batch.mode == RenderMode::WorldSpace && !batch.camera) return;
    root_ = &canvas;
    batches_.push_back(std::move(batch));
    // The true flag keeps Walk from treating the root's own Canvas as a nested one, which could
    // open a second batch for it.
    Walk(canvas.gameObject(), batches_.size() - 1, WalkState{}, true);
  }

 private:
  CanvasBatch MakeBatch(Canvas& canvas, Canvas& root) {
    CanvasBatch b;
    b.canvas = &canvas;
    b.root = &root;
    // Mode and camera come from the root, sorting values from the canvas itself: a nested canvas
    // can change its place in the order but not its projection.
    b.mode = root.effectiveRenderMode();
    b.camera = root.eventCamera();
    b.sortingLayer = canvas.sortingLayerOrder();
    b.sortingOrder = canvas.sortingOrder();
    b.hierarchyPath = HierarchyPath(canvas.transform());
    return b;
  }

  void Walk(GameObject& go, std::size_t batch, WalkState state, bool isRoot) {
    if (!go.activeInHierarchy()) return;
    if (!isRoot && go.GetComponent<Canvas>()) {
      for (const auto& component : go.components()) {
        auto* c = dynamic_cast<Canvas*>(component.get());
        if (!c) continue;
        if (!c->enabled()) return;  // a disabled nested canvas hides its subtree
        if (c->overrideSorting()) {
          batches_.push_back(MakeBatch(*c, *root_));
          // From here this object and its descendants fill the new batch; siblings still use the
          // caller's index.
          batch = batches_.size() - 1;
        }
      }
    }
    for (std::size_t i = 0, n = go.GetComponent<CanvasGroup>() ? go.components().size() : 0; i < n; ++i) {
      auto* g = dynamic_cast<CanvasGroup*>(go.components()[i].get());
      if (!g || !g->isActiveAndEnabled()) continue;
      if (g->ignoreParentGroups()) {
        // Replaces instead of multiplying: under a parent at 0.5, a group at 0.8 that ignores
        // parents gives 0.8, not 0.4.
        state.alpha = g->alpha();
        state.interactable = g->interactable();
        state.blocksRaycasts = g->blocksRaycasts();
      } else {
        state.alpha *= g->alpha();
        state.interactable = state.interactable && g->interactable();
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
      }
    }
    auto* rt = dynamic_cast<RectTransform*>(&go.transform());
    if (rt) rt->EnsurePlaced();
    Mask* mask = EnabledComponent<Mask>(go);
    if (Graphic* g = EnabledComponent<Graphic>(go); g && rt) {
      CollectedGraphic cg;
      cg.graphic = g;
      cg.alpha = state.alpha;
      cg.interactable = state.interactable;
      cg.blocksRaycasts = state.blocksRaycasts;
      cg.visible = !mask || mask->showMaskGraphic();
      // Taken before this object's own mask is added below, so a mask's graphic is clipped by the
      // masks above it and not by itself.
      cg.clip = state.clip;
      batches_[batch].graphics.push_back(cg);
    }
    if (rt && (mask || EnabledComponent<RectMask2D>(go))) {
      const Rect own = CanvasCollector::ScreenBounds(*rt, batches_[batch].camera);
      state.clip = state.clip ? Rect::Intersect(*state.clip, own) : own;
    }
    // Children follow their parent's graphic in the batch and so draw over it.
    Transform& t = go.transform();
    for (std::size_t i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i).gameObject(), batch, state, false);
  }

  std::vector<CanvasBatch>& batches_;
  Canvas* root_ = nullptr;
};

}  // namespace

Rect CanvasCollector::ScreenBounds(const RectTransform& rect, const Camera* camera) {
  const auto corners = rect.GetWorldCorners();
  // Inverted infinities let the first corner set both limits. A rotated rectangle yields its
  // enclosing upright box.
  glm::vec2 lo(INFINITY), hi(-INFINITY);
  for (const glm::vec3& c : corners) {
    const glm::vec2 s = RectTransformUtility::WorldToScreenPoint(camera, c);
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  return Rect::MinMax(lo, hi);
}

std::vector<CanvasBatch> CanvasCollector::Collect() {
  std::vector<CanvasBatch> batches;
  Walker walker(batches);
  for (Canvas* root : Canvas::RootCanvases()) walker.Root(*root);
  // Stable, so batches equal on every key, such as two from one object, stay in the order they
  // were collected.
  std::stable_sort(batches.begin(), batches.end(), [](const CanvasBatch& a, const CanvasBatch& b) {
    const bool ao = a.mode == RenderMode::ScreenSpaceOverlay, bo = b.mode == RenderMode::ScreenSpaceOverlay;
    if (ao != bo) return bo;  // overlays draw over camera and world canvases
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.hierarchyPath < b.hierarchyPath;
  });
  int order = 0;
  for (CanvasBatch& b : batches)
    for (CollectedGraphic& g : b.graphics) g.drawOrder = order++;
  return batches;
}

}  // namespace engine::ui
