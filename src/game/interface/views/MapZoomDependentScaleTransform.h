// Scales a town marker with the town camera's zoom level.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"

#include "game/foundation/managers/MainSceneManager.h"

namespace game {

/// Hears the town camera's zoom level (0 closest .. 1 farthest) while enabled and eases the
/// target's local scale toward scaleRange.x + (scaleRange.y − scaleRange.x) × clamp(level, 0, 1)
/// each frame on scaled game time. The town's scene manager names the event it raises with
/// `SetZoomLevelEvent` (a static event that lives as long as the program).
class MapZoomDependentScaleTransform : public engine::Component {
 public:
  using ZoomLevelEvent = engine::Event<float>;

  /// Scale factor at zoom level 0 and at zoom level 1.
  glm::vec2 scaleRange{1, 1};
  /// The transform to scale; its own when not set.
  engine::Handle<engine::Transform> targetTransform;
  /// Fraction of the gap closed per second of game time (clamped to 1 per frame). Default 10.
  float lerpSpeed = 10;

  /// Sets the scale to aim for from a zoom level.
  void OnZoomLevelChanged(float zoomLevel);
  glm::vec3 TargetScale() const { return targetScale_; }

  /// The zoom event components subscribe to when enabled (null: none). Default: the town's
  /// `MainSceneManager::onMainSceneCameraZoomLevelChanged`.
  static void SetZoomLevelEvent(ZoomLevelEvent* zoomEvent) { zoomEvent_ = zoomEvent; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The town camera's zoom, raised by its scene manager; a static event outlives every component.
  static inline ZoomLevelEvent* zoomEvent_ = &MainSceneManager::onMainSceneCameraZoomLevelChanged;
  glm::vec3 targetScale_{1, 1, 1};
  ZoomLevelEvent* subscribedTo_ = nullptr;
  engine::Subscription subscription_;
};

}  // namespace game
