// Canvas registry, sorting values and root placement on screen.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

// Canvases enter on enable and leave on disable. The vector is never destroyed, so a canvas
// disabled during program exit still finds it valid.
std::vector<Handle<Canvas>>& Registry() {
  static auto* registry = new std::vector<Handle<Canvas>>();  // lives for the whole process
  return *registry;
}

// Goes up on each enable and disable, so a caller that saved an earlier value can tell that
// results such as the root canvas may be out of date.
std::uint64_t gEnableEpoch = 1;

// Compares each component with an absolute tolerance of 0.00001, so a large difference on one axis
// is enough to fail.
bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
  return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(1e-5f)));
}

}  // namespace

void Canvas::Awake() {
  // Only warns: the canvas stays in use, but UpdateRootPlacement returns early for it.
  if (!rectTransform())
    Log::Warning("Canvas '" + std::string(name()) +
                 "': the object has no RectTransform; create it with "
                 "GameObject::Create<RectTransform>");
}

void Canvas::OnEnable() {
  auto& r = Registry();
  // Handles of destroyed canvases are dropped on the way, which keeps the list from growing with
  // dead entries.
  r.erase(std::remove_if(r.begin(), r.end(), [](const Handle<Canvas>& h) { return !h.IsAlive(); }), r.end());
  r.emplace_back(this);
  ++gEnableEpoch;
}

void Canvas::OnDisable() {
  auto& r = Registry();
  r.erase(
      std::remove_if(r.begin(), r.end(), [this](const Handle<Canvas>& h) { return !h.IsAlive() || h.Get() == this; }),
      r.end());
  ++gEnableEpoch;
}

std::uint64_t Canvas::enableEpoch() { return gEnableEpoch; }

// Returns an enabled canvas on the object, or null. An object may carry several canvases, so a
// disabled first one does not settle the answer and the components are scanned.
Canvas* Canvas::EnabledOn(const GameObject& go) {
  Canvas* first = go.GetComponent<Canvas>();  // remembered per object: no scan for most objects
  if (!first || first->isActiveAndEnabled()) return first;
  for (const auto& component : go.components())
    if (auto* c = dynamic_cast<Canvas*>(component.get()); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

Camera* Canvas::worldCamera() const { return camera_.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { camera_ = Handle<Camera>(camera); }

// The layer is looked up by name on each call, so the result follows later changes to the layer
// order.
int Canvas::sortingLayerOrder() const { return SortingLayers::OrderOf(SortingLayers::IdOf(sortingLayerName_)); }

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is refused along with zero and negative values. The factor
  // is later a divisor in UpdateRootPlacement.
  if (!(factor > 0)) {
    Log::Warning("Canvas '" + std::string(name()) + "': scale factor must be positive");
    return;
  }
  scaleFactor_ = factor;
}

void Canvas::SetReferencePixelsPerUnit(float ppu) {
  if (ppu > 0) referencePixelsPerUnit_ = ppu;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

// Looks at proper ancestors only; a parent whose canvases are all disabled does not count, so
// disabling an outer canvas can turn a nested one into a root.
bool Canvas::isRootCanvas() const {
  for (const GameObject* go = gameObject().parent(); go; go = go->parent())
    if (EnabledOn(*go)) return false;
  return true;
}

// The walk goes on to the top and the last match wins, giving the outermost enabled canvas. With
// enabled canvases on A and C in the chain A > B > C, C gets A; without any above, a canvas is its
// own root.
Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (const GameObject* go = gameObject().parent(); go; go = go->parent())
    if (Canvas* c = EnabledOn(*go)) root = c;
  return *root;
}

RenderMode Canvas::effectiveRenderMode() const {
  // The cast is needed only because rootCanvas is not const; nothing is modified here.
  Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  // Camera mode without a live camera has no plane to sit on, so it is treated as overlay.
  if (root.renderMode_ == RenderMode::ScreenSpaceCamera && !root.worldCamera()) return RenderMode::ScreenSpaceOverlay;
  return root.renderMode_;
}

// Null means that screen coordinates apply directly, with no camera in between. Nested canvases
// use the camera of their root.
Camera* Canvas::eventCamera() const {
  Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
  switch (effectiveRenderMode()) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root.worldCamera();
    case RenderMode::WorldSpace: return root.worldCamera() ? root.worldCamera() : Camera::main();
  }
  return nullptr;
}

// The result is in the order of enabling, not of drawing. The pointers are plain ones, to be used
// before any canvas can be destroyed.
std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (const auto& h : Registry())
    if (Canvas* c = h.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  return out;
}

void Canvas::ForceUpdateCanvases() { UpdateCanvases(); }

// Sizes, places and scales a root canvas to fill its viewport. Meant for roots: the mode comes
// from the root canvas, but the camera and the scale factor come from this one.
void Canvas::UpdateRootPlacement() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const RenderMode mode = effectiveRenderMode();
  // A world-space canvas keeps the size and position it was given.
  if (mode == RenderMode::WorldSpace) {
    rt->EnsurePlaced();
    return;
  }
  Camera* camera = mode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
  const glm::ivec4 viewport = camera ? camera->pixelRect() : glm::ivec4(0, 0, Screen::width(), Screen::height());
  const glm::vec2 pixels(static_cast<float>(viewport.z), static_cast<float>(viewport.w));
  // An enabled scaler overwrites any factor given to SetScaleFactor; the lower bound keeps the
  // division below away from zero.
  if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    scaleFactor_ = std::max(1e-4f, scaler->ComputeScaleFactor(pixels, Screen::dpi()));
  // Size and scale cancel out: 1920x1080 pixels at factor 2 give a 960x540 canvas scaled by 2,
  // which covers the screen again.
  const glm::vec2 size = pixels / scaleFactor_;
  // The anchors must coincide for sizeDelta to be the full size. Here and below, values are
  // written only when they differ.
  if (rt->anchorMin() != glm::vec2(0.5f) || rt->anchorMax() != glm::vec2(0.5f))
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (rt->pivot() != glm::vec2(0.5f)) rt->SetPivot({0.5f, 0.5f});
  if (rt->sizeDelta() != size) rt->SetSizeDelta(size);

  glm::vec3 position;
  glm::quat rotation(1, 0, 0, 0);
  float unit = scaleFactor_;  // world units per canvas unit
  const glm::vec2 centre = glm::vec2(viewport.x, viewport.y) + pixels * 0.5f;
  if (camera) {
    // One screen pixel on the plane, measured by the camera itself, so any projection works.
    const glm::vec3 p0 = camera->ScreenToWorldPoint(glm::vec3(centre, planeDistance_));
    const glm::vec3 px = camera->ScreenToWorldPoint(glm::vec3(centre + glm::vec2(1, 0), planeDistance_));
    position = p0;
    rotation = camera->transform().rotation();
    // World length of a pixel times pixels per canvas unit: 0.01 and a factor of 2 give a scale of
    // 0.02.
    unit = glm::length(px - p0) * scaleFactor_;
  } else {
    position = glm::vec3(centre, 0);
  }
  if (!NearlyEqual(rt->position(), position)) rt->SetPosition(position);
  // The absolute value is taken because q and -q are the same rotation; a dot product near 1 means
  // there is nothing to change.
  if (glm::abs(glm::dot(rt->rotation(), rotation)) < 1.0f - 1e-6f) rt->SetRotation(rotation);
  const glm::vec3 scale(unit, unit, unit);
  if (!NearlyEqual(rt->localScale(), scale)) rt->SetLocalScale(scale);
}

}  // namespace engine::ui
