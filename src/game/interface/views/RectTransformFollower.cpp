// Position follower.
#include "game/interface/views/RectTransformFollower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

#include "game/interface/views/UIUtilityEvents.h"

namespace game {

void RectTransformFollower::Awake() {
  // On an object with a plain transform the cast gives null, and each refresh then returns early.
  if (!myTransform.IsAlive()) myTransform = dynamic_cast<engine::ui::RectTransform*>(&transform());
}

void RectTransformFollower::OnEnable() {
  refresh_ = UIUtilityEvents::onRefreshUIRects.Add(this, [this] { RefreshRectPos(); });
  // A refresh raised while this was inactive went unheard.
  RefreshRectPos();
}

void RectTransformFollower::OnDisable() { UIUtilityEvents::onRefreshUIRects.Remove(refresh_); }

void RectTransformFollower::LateUpdate() {
  if (isFollowInUpdate && targetFollowerTransform.IsAlive()) RefreshRectPos();
}

void RectTransformFollower::RefreshRectPos() {
  const engine::Transform* target = targetFollowerTransform.Get();
  engine::ui::RectTransform* own = myTransform.Get();
  if (!target || !own) return;
  glm::vec3 p = target->position();
  // std::clamp needs its low bound not above its high one, so a reversed range such as (5, 2)
  // collapses to 5. The offset comes afterwards and may leave the range: y 12 in (0, 10) with
  // offset 3 ends at 13.
  if (isHeightClamp) p.y = std::clamp(p.y, heightClamp.x, std::max(heightClamp.x, heightClamp.y));
  p += glm::vec3(followOffset, 0);
  const engine::Camera* camera = targetCamera.Get();
  // An assigned camera takes precedence; the choice below is made again on each refresh, so it
  // follows a change of target.
  if (!camera) {
    auto* rect = dynamic_cast<const engine::ui::RectTransform*>(target);
    if (rect && rect->gameObject().GetComponentInParent<engine::ui::Canvas>(true))
      camera = engine::ui::RectTransformUtility::CanvasCameraOf(*rect);
    else camera = engine::Camera::main();
  }
  // The point is projected onto the parent's plane, or onto this rectangle's own when the parent
  // is no rectangle.
  auto* plane = dynamic_cast<engine::ui::RectTransform*>(own->parent());
  glm::vec3 onCanvas;
  // A failed projection leaves the rectangle at its last position.
  if (!engine::ui::RectTransformUtility::WorldToCanvasWorldPoint(camera, p, plane ? *plane : *own, onCanvas)) return;
  // Skipping an equal position avoids writing to the transform each frame while nothing moves.
  if (own->position() != onCanvas) own->SetPosition(onCanvas);
}

}  // namespace game
