// Town camera controller: touch drag, glide, polygon bounds, pinch zoom and animated focus.
#include "game/town/camera/SmoothCameraMovementInPlane.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

#include "game/foundation/managers/CoroutineRunner.h"
#include "game/foundation/managers/MainSceneManager.h"
#include "game/town/camera/CameraMovementConfig.h"

namespace game {
namespace {

// Turns touches into movement of a rig over a polygon and into an orthographic size, in a fixed
// order per cycle: HandleInput, ApplyMovement, EnsureCameraInBounds, HandleZoom. The steps talk
// through shared fields: HandleInput shifts targetPosition_, ApplyMovement keeps it in bounds and
// places the rig, and the flags HandleZoom sets are read by the earlier steps of the next cycle.
// Focus and reset commands first end drag and glide, then animate the rig and currentZoom_ or set
// them at once. InitializeCameraMovement has to come first, because it stores the configuration
// and finds the camera.
constexpr float kTinyDirection = 0.00001f;
/// Pixels of finger-distance change are scaled by this before zoomSpeed applies.
constexpr float kPinchPixelScale = 0.01f;
constexpr float kResetAnimationSeconds = 0.5f;
constexpr float kDoubleTapAnimationSeconds = 0.5f;
constexpr float kResetPositionTolerance = 0.5f;
constexpr float kResetZoomTolerance = 0.1f;

/// Clamp that stays defined when a hand-made tuning gives lo above hi (lo wins).
float SafeClamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

// A canceled touch counts as a lifted finger, so a drag interrupted by the system does not stay
// active.
bool IsEnding(engine::TouchPhase phase) {
  return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
}

}  // namespace

// ---- set-up

void SmoothCameraMovementInPlane::InitializeCameraMovement(
    std::shared_ptr<const CameraMovementConfig> cameraMovementConfig, const Corners& planeTransforms,
    const Corners& maxPlaneTransforms, engine::Handle<engine::Transform> initialPositionTransform,
    float initialZoomValue) {
  if (!cameraMovementConfig)
    engine::Log::Warning("SmoothCameraMovementInPlane: no camera configuration; the town camera keeps its start view");
  config_ = std::move(cameraMovementConfig);
  defaultPlaneTransforms_ = planeTransforms;
  maxPlaneTransforms_ = maxPlaneTransforms;
  initialPosition_ = initialPositionTransform;
  initialZoomLevel_ = initialZoomValue;
  // This step finds mainCamera_, which the reset after it needs to apply the start zoom; swapped,
  // the first reset would have no camera to set.
  InitializeCameraPositionAndBounds();
  ResetDefaultPositionImmediately();
}

void SmoothCameraMovementInPlane::InitializeCameraPositionAndBounds() {
  engine::Transform& rig = Rig();
  mainCamera_ = GetComponent<engine::Camera>();
  // Only here does the rig take the start transform's facing; the later resets restore position
  // and zoom but not rotation.
  if (engine::Transform* start = initialPosition_.Get()) {
    rig.SetPosition(start->position());
    rig.SetRotation(engine::math::LookRotation(start->forward()));
  }
  targetPosition_ = rig.position();
  if (engine::Camera* camera = mainCamera_.Get()) {
    currentZoom_ = camera->orthographicSize();
    targetZoom_ = currentZoom_;
  } else {
    engine::Log::Warning("SmoothCameraMovementInPlane on '" + std::string(name()) + "' has no Camera on its object");
  }
}

// ---- commands

void SmoothCameraMovementInPlane::SetInteractable(bool state) {
  if (state) {
    isInteractable_ = true;
    RunCycle();
  } else {
    RunCycle();
    isInteractable_ = false;
  }
}

// The ray starts at the wanted point and runs backwards along the rig's view, so the hit is where
// the rig must stand to have that point straight ahead. State changes only after a hit, which
// leaves a running drag or animation untouched on a miss.
void SmoothCameraMovementInPlane::TraslateToPositionWithZoom(glm::vec3 position, float targetZoom,
                                                             float animationTime) {
  glm::vec3 hit;
  if (!GetHitPoint(hit, position, -Rig().forward())) {
    engine::Log::Warning("Target Position Out of Bounds");
    return;
  }
  const glm::vec3 target = FindNearestPositionOnPlane(hit, &defaultPlaneTransforms_).position;
  targetPosition_ = target;
  AnimateToPositionWithZoom(target, targetZoom, animationTime);
}

void SmoothCameraMovementInPlane::AnimateToPositionWithZoom(glm::vec3 position, float zoom, float animationTime) {
  targetPosition_ = position;
  targetZoom_ = zoom;
  // Clears the drag and glide so that ApplyMovement does not place the rig against the tween. A
  // finger that is still down cannot drag again until a new touch begins.
  ResetCameraMovement();
  engine::Transform& rig = Rig();
  // An earlier animation of the rig has to end first, or two moves would write its position at the
  // same time.
  engine::Tweens::Kill(&rig);
  auto move = engine::Tweens::Move(rig, position, animationTime);
  auto zoomTween = engine::Tweens::To<float>([this] { return currentZoom_; }, [this](float v) { currentZoom_ = v; },
                                             targetZoom_, animationTime)
                       .SetTarget(this);
  // The smoothing's speed is cleared at both ends so the animated zoom lands exactly.
  zoomVelocity_ = 0;
  // The handle lets the completion callback find out that the controller is gone instead of using
  // a dangling pointer.
  engine::Handle<SmoothCameraMovementInPlane> self(this);
  engine::Tweens::Sequence().Append(move).Join(zoomTween).SetTarget(&rig).OnComplete([self] {
    if (SmoothCameraMovementInPlane* controller = self.Get()) controller->zoomVelocity_ = 0;
  });
}

void SmoothCameraMovementInPlane::ResetToDefaultPosition(bool isLerp) {
  engine::Transform* start = initialPosition_.Get();
  engine::Camera* camera = mainCamera_.Get();
  if (!isLerp || !start || !camera) {
    ResetDefaultPositionImmediately();
    return;
  }
  // Both distances must be small to skip the animation: 0.3 units and 0.05 zoom away snaps at
  // once, while 0.3 units and 0.2 zoom away still animates.
  const bool atStart = glm::distance(Rig().position(), start->position()) <= kResetPositionTolerance &&
                       std::fabs(camera->orthographicSize() - initialZoomLevel_) <= kResetZoomTolerance;
  if (atStart) {
    ResetDefaultPositionImmediately();
  } else {
    AnimateToPositionWithZoom(start->position(), initialZoomLevel_, kResetAnimationSeconds);
  }
}

void SmoothCameraMovementInPlane::ResetDefaultPositionImmediately() {
  engine::Transform& rig = Rig();
  engine::Tweens::Kill(&rig);  // an animated move still running would carry the rig off again
  if (engine::Transform* start = initialPosition_.Get()) rig.SetPosition(start->position());
  if (engine::Camera* camera = mainCamera_.Get()) camera->SetOrthographicSize(initialZoomLevel_);
  targetPosition_ = rig.position();
  currentZoom_ = initialZoomLevel_;
  targetZoom_ = initialZoomLevel_;
  ResetCameraMovement();
}

void SmoothCameraMovementInPlane::HandleDoubleClick() {
  if (engine::Input::touchCount() != 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) HandleDoubleClick(touch.position);
}

// The tapped point only has to hit a collider; the view zooms around the rig's own position, kept
// in the polygon, and does not travel to the tap. With a zoom range of 4 to 12 the middle is 8, so
// a size of 6 counts as zoomed in and goes to 12, while 9 goes to 4.
void SmoothCameraMovementInPlane::HandleDoubleClick(glm::vec2 screenPosition) {
  const float now = engine::Time::time();
  glm::vec3 hit;
  if (config_ && now - lastClickTime_ < doubleClickTime && GetHitPoint(hit, screenPosition)) {
    const glm::vec3 target = FindNearestPositionOnPlane(Rig().position()).position;
    AnimateToPositionWithZoom(target, IsZoomedIn() ? config_->maxZoom : config_->minZoom, kDoubleTapAnimationSeconds);
  }
  // Stored after every tap, including one that toggled, so a third quick tap toggles again. The
  // far negative start value keeps the first tap from counting as a second one.
  lastClickTime_ = now;
}

// ---- developer aids

void SmoothCameraMovementInPlane::Tst_InsidePosition(const engine::Transform& target) const {
  const bool inside = IsInsidePosition(target.position(), &defaultPlaneTransforms_);
  engine::Log::Info("SmoothCameraMovementInPlane: '" + std::string(target.name()) + "' is " +
                    (inside ? "inside" : "outside") + " the default polygon");
}

engine::GameObject* SmoothCameraMovementInPlane::Tst_GetInsidePosition(const engine::Transform& target) const {
  const glm::vec3 from = target.position();
  const glm::vec3 to = FindNearestPositionOnPlane(from, &defaultPlaneTransforms_).position;
  engine::GameObject& go = engine::GameObject::Create("DebugLine");
  auto& line = go.AddComponent<engine::LineRenderer>();
  line.SetUseWorldSpace(true);
  line.SetPositions({from, to});
  line.SetWidth(0.2f, 0.2f);
  line.SetStartColor(engine::Color(1, 0, 0));
  line.SetEndColor(engine::Color(1, 0, 0));
  // The line object may be destroyed before the delay is over, so the callback holds a handle and
  // checks it.
  const engine::Handle<engine::GameObject> handle(&go);
  CoroutineRunner::Instance().Wait(kDebugLineSeconds, [handle] {
    if (engine::GameObject* shown = handle.Get()) engine::Object::Destroy(*shown);
  });
  return &go;
}

// ---- queries

PolygonPosition SmoothCameraMovementInPlane::FindNearestPositionOnPlane(glm::vec3 targetPos,
                                                                        const Corners* planeTransforms) const {
  // A null polygon means the choice follows the touch state, so the same call can give different
  // results during a drag and after it.
  if (!planeTransforms) planeTransforms = isTouching_ ? &maxPlaneTransforms_ : &defaultPlaneTransforms_;
  return PlanePolygon::Nearest(targetPos, CornerPositions(*planeTransforms));
}

bool SmoothCameraMovementInPlane::IsInsidePosition(glm::vec3 targetPos, const Corners* planeTransforms) const {
  // Null means outside here; unlike FindNearestPositionOnPlane, no polygon is chosen for the
  // caller.
  if (!planeTransforms) return false;
  return PlanePolygon::Contains(targetPos, CornerPositions(*planeTransforms));
}

bool SmoothCameraMovementInPlane::IsZoomedIn() const {
  const engine::Camera* camera = mainCamera_.Get();
  if (!config_ || !camera) return false;
  return camera->orthographicSize() < (config_->minZoom + config_->maxZoom) / 2.0f;
}

engine::Transform& SmoothCameraMovementInPlane::Rig() const {
  engine::Transform* rig = MainControlTransform.Get();
  return rig ? *rig : transform();
}

// ---- per frame

void SmoothCameraMovementInPlane::Update() { RunCycle(); }

// The check for a configuration here covers the steps below, which dereference config_ without
// testing it. Keep the order: movement needs this cycle's touch state, and the pull back needs the
// position that movement has just set.
void SmoothCameraMovementInPlane::RunCycle() {
  if (!config_) return;
  HandleInput();
  ApplyMovement();
  EnsureCameraInBounds();
  HandleZoom();
}

// Two or more touches change neither flag, so a pinch that interrupts a drag leaves isTouching_
// set and the remaining finger can carry on dragging.
void SmoothCameraMovementInPlane::HandleInput() {
  if (!isInteractable_) return;
  inputDelta_ = glm::vec2(0);
  const int count = engine::Input::touchCount();
  if (count == 1) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
      isTouching_ = true;
      GetHitPoint(touchStartPosition_, touch.position);
    } else if (isTouching_) {
      // Right after a pinch the anchor is taken again under the remaining finger, so the view
      // does not jump toward where the drag began before the pinch.
      if (isScrollInput_) GetHitPoint(touchStartPosition_, touch.position);
      glm::vec3 current;
      GetHitPoint(current, touch.position);
      // The target moves by a share of the gap between the anchor and the point now under the
      // finger. At speed 10 and a frame of 0.02 s the share is 0.2, so a gap of 5 units moves it
      // by 1. Clamping to 1 stops a long frame from overshooting.
      const float follow = engine::math::Clamp01(engine::Time::deltaTime() * config_->baseMovementSpeed);
      targetPosition_ += (touchStartPosition_ - current) * follow;
    }
    if (IsEnding(touch.phase)) isTouching_ = false;
    isScrollInput_ = false;
  } else if (count == 0) {
    isTouching_ = false;
    isScrollInput_ = false;
  }
}

// While dragging, the rig jumps straight to the kept target and the length of that step becomes
// the glide speed. The cycle in which the finger lifts already takes the glide branch, using the
// last dragged step. During a pinch neither of the first two branches applies, so the glide is
// dropped.
void SmoothCameraMovementInPlane::ApplyMovement() {
  engine::Transform& rig = Rig();
  if (isTouching_ && !isZooming_) {
    targetPosition_ = FindNearestPositionOnPlane(targetPosition_).position;
    movementDirection_ = targetPosition_ - rig.position();
    rig.SetPosition(targetPosition_);
    velocity_ = glm::length(movementDirection_);
  } else if (velocity_ > config_->minVelocityThreshold && !isZooming_) {
    const float length = glm::length(movementDirection_);
    // A direction too short to normalize becomes zero, which avoids dividing by almost nothing.
    const glm::vec3 direction = length < kTinyDirection ? glm::vec3(0) : movementDirection_ / length;
    const glm::vec3 next =
        FindNearestPositionOnPlane(rig.position() + direction * velocity_, &maxPlaneTransforms_).position;
    targetPosition_ = next;
    rig.SetPosition(next);
    // Decay is applied per cycle: a step of 1 with a decay of 0.9 is followed by 0.9, then 0.81,
    // until it reaches the threshold and the last branch stops it.
    velocity_ *= config_->inertiaDecay;
  } else {
    velocity_ = 0;
  }
}

// Closes a fraction of the remaining gap each cycle, so the return slows as it nears the edge:
// speed 5 and a 0.02 s frame close a tenth of it. Inside the polygon, a rig already on the plane
// stays where it is. Drags and pinches are left alone so that the pull does not work against the
// fingers.
void SmoothCameraMovementInPlane::EnsureCameraInBounds() {
  if (isTouching_ || isZooming_) return;
  engine::Transform& rig = Rig();
  const glm::vec3 position = rig.position();
  targetPosition_ = FindNearestPositionOnPlane(position, &defaultPlaneTransforms_).position;
  const float pull = engine::math::Clamp01(engine::Time::deltaTime() * config_->returnToBoundsSpeed);
  rig.SetPosition(position + (targetPosition_ - position) * pull);
}

void SmoothCameraMovementInPlane::HandleZoom() {
  const CameraMovementConfig& c = *config_;
  engine::Transform& rig = Rig();
  if (engine::Input::touchCount() == 2 && isInteractable_) {
    const engine::Touch a = engine::Input::GetTouch(0);
    const engine::Touch b = engine::Input::GetTouch(1);
    // isZooming_ is still false on the first pinch cycle only, so the centre and the rig's start
    // position are taken once and stay fixed for the whole gesture.
    if (c.canZoomToInputPos && !isZooming_) {
      GetHitPoint(storedZoomCenter_, (a.position + b.position) * 0.5f);
      zoomStartPosition_ = rig.position();
    }
    const float previousDistance = glm::distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float currentDistance = glm::distance(a.position, b.position);
    // Fingers moving apart shrink the zoom (closer view).
    const float z = SafeClamp(targetZoom_ + (previousDistance - currentDistance) * kPinchPixelScale * c.zoomSpeed,
                              c.minZoom * c.zoomMaxBounds.x, c.maxZoom * c.zoomMaxBounds.y);
    // Tells HandleInput to take a new drag anchor once a single finger is left.
    isScrollInput_ = true;
    if (c.canZoomToInputPos) {
      // At the closest resting zoom t is 0 and the target is the pinch centre; at the widest it is
      // 1 and the target is where the rig stood when the pinch began. At 0.25 it lies a quarter of
      // the way back from the centre.
      const float t = ZoomLevelOf(z);
      targetPosition_ =
          FindNearestPositionOnPlane(storedZoomCenter_ + (zoomStartPosition_ - storedZoomCenter_) * t).position;
    }
    isZooming_ = true;
    targetZoom_ = z;
  } else if (isZooming_) {
    isZooming_ = false;
    targetZoom_ = SafeClamp(targetZoom_, c.minZoom, c.maxZoom);  // an over-zoom springs back
  }

  // zoomVelocity_ carries the smoothing's speed from one cycle to the next, so it must persist
  // between calls.
  currentZoom_ =
      engine::math::SmoothDamp(currentZoom_, targetZoom_, zoomVelocity_, c.zoomSmoothTime, engine::Time::deltaTime());
  if (engine::Camera* camera = mainCamera_.Get()) camera->SetOrthographicSize(currentZoom_);
  // Listeners get the level being approached, not the one shown, and are told again each cycle
  // until the two zooms are equal.
  if (currentZoom_ != targetZoom_) MainSceneManager::RaiseMainSceneCameraZoomLevelChanged(ZoomLevelOf(targetZoom_));

  if (isZooming_ && c.canZoomToInputPos) {
    const float follow = engine::math::Clamp01(engine::Time::deltaTime() * c.zoomToInputPosSpeed);
    rig.SetPosition(rig.position() + (targetPosition_ - rig.position()) * follow);
  }
  UpdateMovementSpeed();
}

void SmoothCameraMovementInPlane::UpdateMovementSpeed() {
  const CameraMovementConfig& c = *config_;
  // With base speed 10, multipliers 0.5 and 1.5 and a zoom level of 0.25, the result is 10 * (0.5
  // + 1.0 * 0.25) = 7.5.
  currentMovementSpeed_ =
      c.baseMovementSpeed * (c.minZoomMovementMultiplier +
                             (c.maxZoomMovementMultiplier - c.minZoomMovementMultiplier) * ZoomLevelOf(currentZoom_));
}

// Leaves isZooming_, the zoom values and targetPosition_ alone; callers set the target and zoom
// themselves.
void SmoothCameraMovementInPlane::ResetCameraMovement() {
  isTouching_ = false;
  velocity_ = 0;
  movementDirection_ = glm::vec3(0);
  isScrollInput_ = false;
  inputDelta_ = glm::vec2(0);
}

// ---- helpers

bool SmoothCameraMovementInPlane::GetHitPoint(glm::vec3& pos, glm::vec2 screenPoint) const {
  engine::RaycastHit hit;
  const engine::Camera* camera = mainCamera_.Get();
  if (camera && engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, INFINITY, camColliderMask)) {
    pos = hit.point;
    return true;
  }
  pos = Rig().position();
  return false;
}

bool SmoothCameraMovementInPlane::GetHitPoint(glm::vec3& pos, glm::vec3 point, glm::vec3 direction) const {
  engine::RaycastHit hit;
  // The length test comes first because normalizing a zero direction would give an unusable ray.
  if (glm::length(direction) >= kTinyDirection &&
      engine::Physics::Raycast(point, glm::normalize(direction), hit, INFINITY, camColliderMask)) {
    pos = hit.point;
    return true;
  }
  pos = Rig().position();
  return false;
}

// Needs a configuration; callers reach it from RunCycle's steps, after the check there.
float SmoothCameraMovementInPlane::ZoomLevelOf(float zoom) const {
  return engine::math::InverseLerp(config_->minZoom, config_->maxZoom, zoom);
}

// Positions are read anew on each call, so moved corners take effect at once. Corners whose
// transform is gone are skipped and the polygon closes over the rest; with fewer than three left,
// positions are no longer limited.
std::vector<glm::vec3> SmoothCameraMovementInPlane::CornerPositions(const Corners& corners) {
  std::vector<glm::vec3> positions;
  positions.reserve(corners.size());
  for (const auto& corner : corners)
    if (const engine::Transform* t = corner.Get()) positions.push_back(t->position());
  return positions;
}

}  // namespace game
