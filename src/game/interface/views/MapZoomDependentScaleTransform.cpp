// Zoom-dependent marker scale.
#include "game/interface/views/MapZoomDependentScaleTransform.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace game {

void MapZoomDependentScaleTransform::Awake() {
  if (!targetTransform.IsAlive()) targetTransform = &transform();
  // Starting from the current scale keeps Update from changing the marker until a zoom level
  // arrives.
  targetScale_ = targetTransform->localScale();
}

void MapZoomDependentScaleTransform::OnEnable() {
  // Remembered so that OnDisable unsubscribes from this same event even if SetZoomLevelEvent has
  // named another since.
  subscribedTo_ = zoomEvent_;
  if (subscribedTo_) subscription_ = subscribedTo_->Add(this, &MapZoomDependentScaleTransform::OnZoomLevelChanged);
}

void MapZoomDependentScaleTransform::OnDisable() {
  if (subscribedTo_) subscribedTo_->Remove(subscription_);
  subscribedTo_ = nullptr;
}

void MapZoomDependentScaleTransform::OnZoomLevelChanged(float zoomLevel) {
  // With scaleRange (1, 2), level 0.25 gives 1.25 on all three axes.
  const float s = scaleRange.x + (scaleRange.y - scaleRange.x) * std::clamp(zoomLevel, 0.0f, 1.0f);
  targetScale_ = glm::vec3(s);
}

void MapZoomDependentScaleTransform::Update() {
  engine::Transform* target = targetTransform.Get();
  if (!target) return;
  // At lerpSpeed 10, a 0.02 s frame closes a fifth of the gap; the upper clamp stops a long frame
  // from overshooting.
  const float t = std::clamp(engine::Time::deltaTime() * lerpSpeed, 0.0f, 1.0f);
  target->SetLocalScale(target->localScale() + (targetScale_ - target->localScale()) * t);
}

}  // namespace game
