// Position follower.
#include "game/interface/views/RectTransformFollower.h"

#include <algorithm>

#include "game/interface/views/UIUtilityEvents.h"

namespace game {

void RectTransformFollower::Awake() {
  if (!myTransform.IsAlive()) myTransform = dynamic_cast<engine::ui::RectTransform*>(&transform());
}

void RectTransformFollower::OnEnable() {
  refresh_ = UIUtilityEvents::onRefreshUIRects.Add(this, [this] { RefreshRectPos(); });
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
  if (isHeightClamp) p.y = std::clamp(p.y, heightClamp.x, std::max(heightClamp.x, heightClamp.y));
  own->SetPosition(glm::vec3(p.x + followOffset.x, p.y + followOffset.y, 0));
}

}  // namespace game
