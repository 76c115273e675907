// Size follower.
#include "game/interface/views/RectTransformSizeFollower.h"

#include "game/interface/views/UIUtilityEvents.h"

namespace game {

void RectTransformSizeFollower::Awake() {
  if (!myTransform.IsAlive()) myTransform = dynamic_cast<engine::ui::RectTransform*>(&transform());
}

void RectTransformSizeFollower::OnEnable() {
  // Enabling only subscribes; the size stays as it is until the next refresh signal or a direct
  // call.
  refresh_ = UIUtilityEvents::onRefreshUIRects.Add(this, [this] { RefreshRectSize(); });
}

void RectTransformSizeFollower::OnDisable() { UIUtilityEvents::onRefreshUIRects.Remove(refresh_); }

void RectTransformSizeFollower::RefreshRectSize() {
  const engine::ui::RectTransform* target = targetFollowerTransform.Get();
  engine::ui::RectTransform* own = myTransform.Get();
  if (!target || !own) return;
  glm::vec2 size = target->rect().size() + sizeOffset;
  // The minimum applies after the offset and per axis: a 200 x 50 target with offset (20, 10) and
  // minimum (0, 80) gives 220 x 80.
  if (hasMinSizeConstraint) size = glm::max(size, minSize);
  // Sizes are set through the current anchors, so the anchors themselves need not match the
  // target's.
  own->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, size.x);
  own->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, size.y);
}

}  // namespace game
