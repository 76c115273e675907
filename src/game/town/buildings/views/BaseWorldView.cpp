#include "game/town/buildings/views/BaseWorldView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include "game/foundation/managers/CameraCache.h"

namespace game {

void BaseWorldView::ShowView() { gameObject().SetActive(true); }

void BaseWorldView::HideView() { gameObject().SetActive(false); }

void BaseWorldView::SetWorldPosition(glm::vec3 position) {
  worldPosition_ = position;
  FollowAnchor();
}

float BaseWorldView::ZoomScaleFor(float orthographicSize) {
  if (!(orthographicSize > 0.0f)) return 1.0f;
  return std::clamp(kReferenceZoom / orthographicSize, kMinZoomScale, kMaxZoomScale);
}

engine::Camera* BaseWorldView::TownCamera() {
  engine::Camera* camera = nullptr;
  if (CameraCache::TryFetchCamera(CameraCacheType::MAIN_SCENE_CAMERA, camera)) return camera;
  return engine::Camera::main();
}

void BaseWorldView::FollowAnchor() {
  auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform());
  auto* parent = rect ? dynamic_cast<engine::ui::RectTransform*>(rect->parent()) : nullptr;
  engine::Camera* camera = TownCamera();
  if (!parent || !camera) return;
  glm::vec2 local;
  if (!engine::ui::RectTransformUtility::WorldToCanvasLocalPoint(camera, worldPosition_ + anchorOffset, *parent, local))
    return;
  // The view is anchored at one point of its parent (anchorMin == anchorMax, set by its builder).
  const engine::ui::Rect parentRect = parent->rect();
  const float scale = camera->orthographic() ? ZoomScaleFor(camera->orthographicSize()) : 1.0f;
  const glm::vec2 size = rect->rect().size() * scale;
  // A building on the screen, or so near its edge that its panel would show, keeps the whole
  // panel on the canvas, between the display's bands; one farther away takes its panel with it.
  const engine::ui::Rect reach(parentRect.x - size.x, parentRect.y - size.y, parentRect.width + 2 * size.x,
                               parentRect.height + 2 * size.y);
  if (reach.Contains(local)) {
    const glm::vec2 below = size * rect->pivot();
    const glm::vec2 above = size - below;
    const float left = parentRect.xMin() + below.x, right = parentRect.xMax() - above.x;
    const float bottom = parentRect.yMin() + clearBottom + below.y, top = parentRect.yMax() - clearTop - above.y;
    if (left <= right) local.x = std::clamp(local.x, left, right);
    if (bottom <= top) local.y = std::clamp(local.y, bottom, top);
  }
  const glm::vec2 anchorReference = glm::vec2(parentRect.x, parentRect.y) + rect->anchorMin() * parentRect.size();
  if (rect->anchoredPosition() != local - anchorReference) rect->SetAnchoredPosition(local - anchorReference);
  if (rect->localScale() != glm::vec3(scale)) rect->SetLocalScale(glm::vec3(scale));
}

}  // namespace game
