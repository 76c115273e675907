// Keeps an interface rectangle at the world position of another transform.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Refreshes late in every frame when `isFollowInUpdate`, and on every layout refresh signal;
/// without a target a refresh does nothing. Its z is always 0.
class RectTransformFollower : public engine::Component {
 public:
  /// Added to the target's x and y, world units.
  glm::vec2 followOffset{0, 0};
  bool isFollowInUpdate = false;
  bool isHeightClamp = false;
  /// Minimum and maximum of the target's y before the offset.
  glm::vec2 heightClamp{0, 0};
  engine::Handle<engine::Transform> targetFollowerTransform;
  /// Found on its own object when not set.
  engine::Handle<engine::ui::RectTransform> myTransform;

  void SetTargetTransform(engine::Transform* target) { targetFollowerTransform = target; }
  void AssignRectTarget(engine::ui::RectTransform* target) { targetFollowerTransform = target; }
  /// Moves to the target's position (clamped in y when asked) plus the offset, z = 0.
  void RefreshRectPos();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Subscription refresh_;
};

}  // namespace game
