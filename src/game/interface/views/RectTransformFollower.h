// Keeps an interface rectangle at the world position of another transform.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// Refreshes when it becomes active, late in every frame when `isFollowInUpdate`, and on every
/// layout refresh signal; without a target (or with the target behind its camera) a refresh
/// does nothing. It lies in its canvas's plane.
class RectTransformFollower : public engine::Component {
 public:
  /// Added to the target's x and y, world units.
  glm::vec2 followOffset{0, 0};
  bool isFollowInUpdate = false;
  bool isHeightClamp = false;
  /// Minimum and maximum of the target's y before the offset.
  glm::vec2 heightClamp{0, 0};
  engine::Handle<engine::Transform> targetFollowerTransform;
  /// The camera that draws the target. Unset: the camera of the target's own canvas when the
  /// target is a rectangle on one, else the main camera.
  engine::Handle<engine::Camera> targetCamera;
  /// Found on its own object when not set.
  engine::Handle<engine::ui::RectTransform> myTransform;

  void SetTargetTransform(engine::Transform* target) { targetFollowerTransform = target; }
  void SetTargetTransform(engine::Transform* target, engine::Camera* camera) {
    targetFollowerTransform = target;
    targetCamera = camera;
  }
  void AssignRectTarget(engine::ui::RectTransform* target) { targetFollowerTransform = target; }
  /// Moves over the target as the screen shows it: the target's position (clamped in y when
  /// asked) plus the offset, seen through the target's camera, onto this rectangle's canvas.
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
